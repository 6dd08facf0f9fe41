#pragma once

#include "engine/tween/Tween.h"
#include "powerups/IPowerupBase.h"

namespace com::Vantrel {

/// Once used, a power-up stays in use for its profile's duration: across levels, but not while the game is paused.
class PowerupBase : public Component, public IPowerupBase {
 public:
  explicit PowerupBase(PowerupProfileRef profile) : _profile(std::move(profile)) {}

  const PowerupProfileRef& profile() const final { return _profile; }
  float CoolDownTime() const final { return _state.coolDownTime; }
  bool IsInUse() const final { return _state.isInUse; }
  bool CanUse() const final { return _state.canUse; }

  void SetComponentRefrences(ComponentRefrences references) final { _componentRefrences = std::move(references); }
  void Setup() override {}
  void UsePowerup() final;
  void StopPowerupUsage() final;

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

  /// The end of a fly-out kills every tween, and a use goes on from what is left of it.
  void OnCreate() final;
  void OnEnable() final;
  void OnDisable() final;

  void CountDown();

  PowerupProfileRef _profile;
  ComponentRefrences _componentRefrences;
  State _state;
};

}  // namespace com::Vantrel
