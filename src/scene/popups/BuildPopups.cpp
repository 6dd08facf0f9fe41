/*
 * Reads the popups' tuning and gives the popup system a table from popup type to template, along
 * with the layer that holds the popups. The dialogs themselves are not put together here, since a
 * template just keeps the function that later fills a root object. The settings are read and
 * checked at this point, though, so a bad number stops the scene's building and not the first
 * showing.
 */
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/assets/Amounts.h"
#include "scene/popups/PopupTemplates.h"
#include "ui/popups/PopupSystem.h"

namespace com::Vantrel {
namespace {

/// Every field must be given, and be above 0.
template <class Config>
Config ReadConfig(const AssetNode& node) {
  // The names come from the struct itself, so a field added to a Config is checked without a
  // change here, and must then also be given in the tuning.
  engine::ForEachField<Config>([&](std::string_view name, auto) { ReadPositive(node[name]); });
  return node.As<Config>();
}

}  // namespace

void BuildPopups(SceneBuilder& scene) {
  const Kit& kit = scene.kit;
  const AssetNode tuning = scene.assets.Tuning("popups");
  const auto timing = [&](std::string_view popup) { return ReadConfig<AutoHidingPopup::Config>(tuning[popup]); };

  auto& references = scene.layers.popupSystem.Add<PopupSystem>().references();
  references.popupContainer = scene.layers.popups;
  references.availablePopupsPrefabs = {
      {PopupType::ObjectivePopup, ObjectivePopupTemplate(kit, timing("objective"))},
      {PopupType::UnlockBoxPopup, UnlockBoxPopupTemplate(kit, timing("unlockBox"))},
      {PopupType::GameRetryPopup, GameRetryPopupTemplate(kit, ReadConfig<GameRetryPopup::Config>(tuning["retry"]))},
      {PopupType::PausePopup, PausePopupTemplate(kit)},
      {PopupType::InsufficeintCurrencyPopup, InsufficientCurrencyPopupTemplate(kit)},
      {PopupType::PurchasePowerupPopup, PurchasePowerupPopupTemplate(kit)},
      {PopupType::UnlockPowerupPopup, UnlockPowerupPopupTemplate(kit, timing("unlockPowerup"))},
      {PopupType::UnlockTilePopup, UnlockTilePopupTemplate(kit, timing("unlockTile"))},
  };
}

}  // namespace com::Vantrel
