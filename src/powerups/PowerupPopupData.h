/*
 * Carries what the purchase and unlock popups show. The purchase data keeps a database and an
 * identity and looks the profile up at each call, while the unlock data holds the profile itself
 * and needs no database.
 */
#pragma once

#include "powerups/IPowerupDB.h"
#include "ui/popups/IPopup.h"

namespace com::Vantrel {

struct PurchasePowerupPopupData final : IPopupData {
  PurchasePowerupPopupData(Handle<IPowerupDB> powerupDB, IdentityRef powerupId)
      : powerupDB(std::move(powerupDB)), powerupId(std::move(powerupId)) {}

  PopupType popupType() const override { return PopupType::PurchasePowerupPopup; }

  // The other getters go through here, so the database handle must still be valid whenever one of
  // them is called.
  IPowerupDB::PowerupData powerpuData() const { return powerupDB->GetPowerupCurrentData(powerupId); }
  std::string name() const { return powerpuData().profile->powerupName; }
  std::string descriptionText() const { return powerpuData().profile->description; }
  int price() const { return powerpuData().profile->price; }
  int bulkBuyCount() const { return powerpuData().profile->bulkBuyCount; }
  // The cost of the whole pack, where price is that of one unit: 3 units at 50 make 150.
  int bulkprice() const { return powerpuData().profile->bulkPrice(); }
  SpriteRef icon() const { return powerpuData().profile->icon; }

  Handle<IPowerupDB> powerupDB;
  IdentityRef powerupId;
};

struct UnlockPowerupPopupData final : IPopupData {
  explicit UnlockPowerupPopupData(PowerupProfileRef profile) : profile(std::move(profile)) {}

  PopupType popupType() const override { return PopupType::UnlockPowerupPopup; }

  PowerupProfileRef profile;
};

}  // namespace com::Vantrel
