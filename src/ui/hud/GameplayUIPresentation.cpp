/*
 * Fills the HUD when a level is set up, then asks the popup system to announce what the level
 * unlocks. The setters only store what they are given, apart from the power-up controller, which
 * is also handed on to the display container; the work happens in `Setup`, so they have to run
 * before it. Integer flags in the key-value store, one for each identity name, outlive the
 * component and keep an announcement from being repeated.
 */
#include "ui/hud/GameplayUIPresentation.h"

#include "core/FeedbackPlayer.h"
#include "engine/base/Errors.h"
#include "engine/canvas/Text.h"
#include "engine/store/KeyValueStore.h"
#include "level/LevelPosition.h"
#include "level/unlocks/UnlockTileData.h"
#include "powerups/PowerupController.h"
#include "powerups/PowerupPopupData.h"
#include "powerups/bar/PowerupUIContainer.h"
#include "powerups/tutorial/PowerupFTUE.h"
#include "powerups/usage/PowerupDisplayContainer.h"
#include "puzzle/BlockGridController.h"
#include "puzzle/model/BlocksGridConfigDatabase.h"
#include "ui/popups/PopupData.h"
#include "ui/popups/PopupSystem.h"
#include "ui/visuals/ImageColorOscillator.h"

namespace com::Vantrel {
namespace {

constexpr std::string_view kFirstSetupKey = "FTUE";

// An identity named `Ice` gives `is_ftue_shown_for_identity_Ice`. Tiles and power-ups share this
// scheme, so equal names share one flag, and a renamed identity counts as not yet announced.
std::string AnnouncedKey(const Identity& identity) {
  return fmt::format("is_ftue_shown_for_identity_{}", identity.name);
}

/// Raises a flag that is still 0, and tells whether it did.
bool RaiseFlag(std::string_view key) {
  if (engine::Store().GetInt(key) != 0) return false;
  engine::Store().SetInt(key, 1);
  return true;
}

}  // namespace

void GameplayUIPresentation::Reset() {
  _state = {};
  // The display container was given the power-up controller separately, so clearing `_state` alone
  // would not reach it.
  _references.powerupDisplayContainer->Reset();
}

void GameplayUIPresentation::SetDependency(BlockGridController& blockGridController) {
  _state.blockGridController = blockGridController;
}

void GameplayUIPresentation::SetDependency(const GameplaySetupData& gameplaySetupData) {
  _state.gameplaySetupData = gameplaySetupData;
}

void GameplayUIPresentation::SetDependency(PowerupController& powerupController) {
  _state.powerupController = powerupController;
  _references.powerupDisplayContainer->SetDependency(powerupController);
}

void GameplayUIPresentation::SetDependency(PowerupFTUE& powerupFTUE) { _state.powerupFTUE = powerupFTUE; }

void GameplayUIPresentation::Setup() {
  BuildPowerupBar();
  _references.timerBgColorOscillator->ResetColor();
  _references.levelNameText->SetText(_state.setupData.levelName);
  // The result is ignored: this only records that a setup has taken place.
  RaiseFlag(kFirstSetupKey);
  AnnounceUnlockedTile();
  AnnounceUnlockedPowerup();
}

GameplayUIPresentation::UpdatedData GameplayUIPresentation::currentData() const {
  throw engine::NotImplementedError("GameplayUIPresentation has no current data");
}

void GameplayUIPresentation::Refresh() { _references.powerupUIContainer->UpdateAllPowerupsUI(); }

void GameplayUIPresentation::OnPauseButtonClicked() { PlayFeedback(FeedbackType::ButtonClick); }

void GameplayUIPresentation::BuildPowerupBar() {
  // The bar gets its controller before its own `Setup` runs.
  _references.powerupUIContainer->SetData({_state.powerupController});
  _references.powerupUIContainer->Setup();
}

void GameplayUIPresentation::AnnounceUnlockedTile() {
  const IdentityRef& tile = _state.setupData.unlockedTile;
  // The null test has to stay first, because building the key dereferences the tile.
  if (!tile || !RaiseFlag(AnnouncedKey(*tile)) || !_state.blockGridController) return;
  if (const auto record = DescribeTile(tile)) {
    PopupSystem::Instance()->ShowPopup(std::make_shared<const UnlockTilePopupData>(record));
  }
}

// Looks for the tile among the attributes first, and only then among the items of the board's
// block profiles. Gives null when neither knows it, and the caller then shows no popup. The caller
// has already checked `blockGridController`, which is used here without a test.
std::shared_ptr<const IUnlockTileData> GameplayUIPresentation::DescribeTile(const IdentityRef& tile) const {
  const int level = LevelPosition::Saved().level;
  const auto board = _state.blockGridController->currentData();
  if (const auto attribute = board.configDatabase->TryGetIAttributeSettings(tile)) {
    return std::make_shared<const AttributeUnlockTileData>(board.configDatabase->defaultBlockProfile, attribute, level);
  }
  for (const BlockDataProfileRef& profile : board.allBlockProfiles()) {
    // A block profile may have no item, so the pointer is tested before its identity is compared.
    if (profile->itemProfile && profile->itemProfile->identity == tile) {
      return std::make_shared<const ItemUnlockdTileData>(profile, level);
    }
  }
  return nullptr;
}

void GameplayUIPresentation::AnnounceUnlockedPowerup() {
  // The handle is tested before `currentData` is read, and nothing is announced unless a tutorial
  // is in progress.
  if (!_state.powerupFTUE || !_state.powerupFTUE->currentData().isFtueInProgress) return;
  const PowerupProfileRef& profile = _state.powerupFTUE->powerupUnlockedThisLevel();
  const std::string key = AnnouncedKey(*profile->identity);
  if (engine::Store().GetInt(key) == 1) return;
  // Stored before the popup is requested, so a later setup finds the flag even if the request was
  // queued.
  engine::Store().SetInt(key, 1);
  PopupSystem::Instance()->ShowPopup(std::make_shared<const UnlockPowerupPopupData>(profile));
}

}  // namespace com::Vantrel
