/*
 * Runs one use of a power-up from start to end. UsePowerup announces the use, sets the state and
 * starts a tween that brings the remaining time down to 0, and the tween's completion calls
 * StopPowerupUsage, which announces the end. Whether a use may start is set by message alone.
 */
#include "powerups/PowerupBase.h"

#include "engine/tween/Tweens.h"

namespace com::Vantrel {

void PowerupBase::UsePowerup() {
  if (!CanUse()) return;
  Bus().Publish(OnPowerupUsedMessage(_profile->identity));
  _state.isInUse = true;
  // Has to be set before CountDown, which takes its length from this field.
  _state.coolDownTime = _profile->duration;
  CountDown();
  TakeEffect();
}

void PowerupBase::StopPowerupUsage() {
  if (!IsInUse()) return;
  // Cleared before the message goes out, so a handler that asks finds the power-up free again.
  _state.isInUse = false;
  Bus().Publish(OnPowerNotInUseMessage(_profile->identity));
}

void PowerupBase::HandleMessage(const OnPowerupUsageStatusChanged& message) {
  if (message.powerupId == _profile->identity) _state.canUse = message.isUseable;
}

void PowerupBase::HandleMessage(const OnPowerupInUseCheckMessage& message) {
  if (message.powerupId == _profile->identity && message.callback) message.callback(IsInUse());
}

void PowerupBase::OnCreate() {
  engine::Tweens::AllKilled().Subscribe(*this, [this] {
    if (IsInUse()) CountDown();
  });
}

void PowerupBase::OnEnable() {
  Bus().RegisterHandler<OnPowerupUsageStatusChanged>(*this);
  Bus().RegisterHandler<OnPowerupInUseCheckMessage>(*this);
}

void PowerupBase::OnDisable() {
  Bus().UnregisterHandler<OnPowerupUsageStatusChanged>(*this);
  Bus().UnregisterHandler<OnPowerupInUseCheckMessage>(*this);
}

void PowerupBase::CountDown() {
  const float seconds = _state.coolDownTime;
  _state.countdown.Kill();
  // The time left is both start value and length: with 12 seconds left it runs from 12 to 0 in 12
  // seconds. Linear easing keeps the value equal to the seconds that remain.
  _state.countdown =
      engine::Tweens::Value(*this, seconds, 0, seconds, [this](float left) { _state.coolDownTime = left; });
  _state.countdown.SetEase(engine::Ease::Linear).OnComplete(*this, [this] { StopPowerupUsage(); });
}

}  // namespace com::Vantrel
