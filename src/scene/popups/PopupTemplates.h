/*
 * Declares the templates by which BuildPopups fills its table, grouped by the source file that
 * defines them. Those that take a config keep its values for each popup they make.
 */
#pragma once

#include "ui/popups/AutoHidingPopup.h"
#include "ui/popups/GameRetryPopup.h"

namespace com::Vantrel {

// A forward declaration is enough, since Kit is passed by reference here.
class Kit;

// UnlockPopups.cpp
Template UnlockBoxPopupTemplate(const Kit& kit, AutoHidingPopup::Config config);
Template UnlockTilePopupTemplate(const Kit& kit, AutoHidingPopup::Config config);
Template UnlockPowerupPopupTemplate(const Kit& kit, AutoHidingPopup::Config config);

// OfferPopups.cpp
Template GameRetryPopupTemplate(const Kit& kit, GameRetryPopup::Config config);
Template PurchasePowerupPopupTemplate(const Kit& kit);
Template InsufficientCurrencyPopupTemplate(const Kit& kit);

// LevelPopups.cpp
Template ObjectivePopupTemplate(const Kit& kit, AutoHidingPopup::Config config);
Template PausePopupTemplate(const Kit& kit);

}  // namespace com::Vantrel
