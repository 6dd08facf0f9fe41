#include "powerups/tutorial/PowerupFTUE.h"

#include "engine/store/KeyValueStore.h"
#include "level/LevelPosition.h"
#include "powerups/PowerupBase.h"
#include "powerups/PowerupController.h"
#include "powerups/bar/PowerupUIContainer.h"
#include "powerups/tutorial/FTUEHandMessages.h"
#include "ui/widgets/Showing.h"

namespace com::Vantrel {
namespace {

/// Raises the tutorial's flag, and tells whether it was up before.
bool MarkShown(const PowerupProfile& profile) {
  const std::string key = fmt::format("is_ftue_shown_for_powerup_{}", profile.identity->name);
  const bool wasShown = engine::Store().GetInt(key) == 1;
  engine::Store().SetInt(key, 1);
  return wasShown;
}

}  // namespace

void PowerupFTUE::SetDependency(PowerupController& powerupController) { _state.powerupController = powerupController; }

void PowerupFTUE::Setup() {
  const auto profile = FindPowerupUnlockingAt(LevelPosition::Saved().level);
  _state.powerupUnlockedThisLevel = profile;
  _state.isFtueInProgress = profile && !MarkShown(*profile);
  RefreshBlocker();
  if (_state.isFtueInProgress) _state.powerupController->SetPowerUpUseableStatus(profile->identity, true);
}

void PowerupFTUE::HandleMessage(const OnPowerupUsedMessage& message) {
  if (!powerupUnlockedThisLevel() || message.powerupId != powerupUnlockedThisLevel()->identity) return;
  _state.isFtueInProgress = false;
  Bus().Publish(FTUEHandFxTapHideMessage(message.powerupId));
  _state.powerupController->SetAllPowerupUseableStatus(true);
  RefreshBlocker();
}

void PowerupFTUE::OnEnable() {
  Bus().RegisterHandler<OnPowerupUsedMessage>(*this);
  _references.powerupBar->events().OnItemsChanged.Subscribe(*this, &PowerupFTUE::RefreshBlocker);
}

void PowerupFTUE::OnDisable() {
  Bus().UnregisterHandler<OnPowerupUsedMessage>(*this);
  if (_references.powerupBar) _references.powerupBar->events().OnItemsChanged.Unsubscribe(*this);
}

PowerupProfileRef PowerupFTUE::FindPowerupUnlockingAt(int level) const {
  for (const auto& powerup : _state.powerupController->powerups()) {
    if (powerup->profile()->unlockLevel == level) return powerup->profile();
  }
  return nullptr;
}

// Only a use of the power-up ends the tutorial, so nothing may be blocked while its button cannot lead to one: when the
// bar has no such button, or when there is no stock and too few coins for a pack.
void PowerupFTUE::RefreshBlocker() {
  const IdentityRef taught = _state.isFtueInProgress ? powerupUnlockedThisLevel()->identity : nullptr;
  const bool hasButton = _references.powerupBar->Spotlight(taught);
  SetPresent(*_references.UIBlockerCanvasGroup, hasButton && CanBeUsedOrBought(taught));
}

bool PowerupFTUE::CanBeUsedOrBought(const IdentityRef& powerupId) const {
  const IPowerupDB& powerups = *_state.powerupController;
  const auto powerup = powerups.GetPowerupCurrentData(powerupId);
  return powerup.GetCurrentCount(powerups) > 0 || powerup.IsEnoughCurrency(powerups);
}

}  // namespace com::Vantrel
