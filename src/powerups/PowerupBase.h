#pragma once

#include "core/bus/GlobalMessageSystem.h"
#include "engine/tween/Tween.h"
#include "powerups/PowerupMessages.h"
#include "powerups/PowerupProfile.h"

namespace com::Vantrel {

class BlockGridController;
class Gameplay;
class HintPlaceable;

/// One power-up. Once used it stays in use for its profile's duration, across levels, but not while the game is paused.
class PowerupBase : public Component,
                    public IMessageHandler<OnPowerupUsageStatusChanged>,
                    public IMessageHandler<OnPowerupInUseCheckMessage> {
 public:
  struct ComponentRefrences {
    Handle<BlockGridController> blockGridController = {};
    Handle<Gameplay> gameplay = {};
    Handle<HintPlaceable> hintPlaceable = {};
  };

  explicit PowerupBase(PowerupProfileRef profile) : _profile(std::move(profile)) {}

  const PowerupProfileRef& profile() const { return _profile; }
  /// The seconds of use that are left.
  float CoolDownTime() const { return _state.coolDownTime; }
  bool IsInUse() const { return _state.isInUse; }
  bool CanUse() const { return _state.canUse; }

  void SetComponentRefrences(ComponentRefrences references) { _componentRefrences = std::move(references); }
  /// Called for every board, once the references are set.
  virtual void Setup() {}
  /// Does nothing unless it can be used.
  void UsePowerup();
  void StopPowerupUsage();

  void HandleMessage(const OnPowerupUsageStatusChanged& message) final;
  void HandleMessage(const OnPowerupInUseCheckMessage& message) final;

 protected:
  const ComponentRefrences& componentRefrences() const { return _componentRefrences; }

  /// What a use does besides taking its time.
  virtual void TakeEffect() {}

 private:
  struct State {
    float coolDownTime = 0;
    bool isInUse = false;
    bool canUse = false;
    engine::Tween countdown;
  };

  void OnEnable() final;
  void OnUpdate() final;
  void OnDisable() final;

  void CountDown();

  PowerupProfileRef _profile;
  ComponentRefrences _componentRefrences;
  State _state;
};

}  // namespace com::Vantrel
