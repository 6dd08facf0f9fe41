/*
 * Declares the tutorial for the power-up whose unlock level equals the saved level. The controller
 * has to be set before Setup, which searches it, and Reset drops it again. After that, use
 * messages and changes in the bar decide when the blocker shows and when the tutorial ends.
 */
#pragma once

#include "core/bus/GlobalMessageSystem.h"
#include "level/IGameplayComponent.h"
#include "powerups/PowerupMessages.h"
#include "powerups/PowerupProfile.h"

namespace com::Vantrel {

class PowerupController;
class PowerupUIContainer;

/// The tutorial that asks for a power-up's first use, once, at the level where it unlocks.
class PowerupFTUE final : public Component,
                          public IGameplayComponent,
                          public IGameplayComponentSet<PowerupController&>,
                          public IMessageHandler<OnPowerupUsedMessage> {
 public:
  struct References {
    Handle<engine::CanvasGroup> UIBlockerCanvasGroup;
    Handle<PowerupUIContainer> powerupBar;
  };

  struct State {
    Handle<PowerupController> powerupController;
    // Null when nothing unlocks at this level. It is also set when the tutorial was shown before
    // and does not run.
    PowerupProfileRef powerupUnlockedThisLevel;
    // True only while powerupUnlockedThisLevel is set; RefreshBlocker dereferences the profile on
    // the strength of that.
    bool isFtueInProgress = false;
  };

  struct UpdatedData {
    bool isFtueInProgress = false;
  };

  References& references() { return _references; }
  const State& state() const { return _state; }
  const PowerupProfileRef& powerupUnlockedThisLevel() const { return _state.powerupUnlockedThisLevel; }
  UpdatedData currentData() const { return {_state.isFtueInProgress}; }

  void Reset() override { _state = {}; }
  void SetDependency(PowerupController& powerupController) override;
  // Raises the stored flag at the start, not at the first use, so a later Setup finds the tutorial
  // already shown.
  void Setup() override;

  void HandleMessage(const OnPowerupUsedMessage& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Gives the first match if several share a level.
  PowerupProfileRef FindPowerupUnlockingAt(int level) const;
  void RefreshBlocker();
  // One in stock is enough, and so are enough coins with a stock of zero.
  bool CanBeUsedOrBought(const IdentityRef& powerupId) const;

  References _references;
  State _state;
};

}  // namespace com::Vantrel
