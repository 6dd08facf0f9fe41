#pragma once

#include "core/bus/GlobalMessageSystem.h"
#include "powerups/PowerupMessages.h"
#include "powerups/PowerupProfile.h"

namespace com::Vantrel {

class BlockGridController;
class Gameplay;
class HintPlaceable;

/// One power-up. A message tells it whether it may be used, and another asks it whether it is in use.
class IPowerupBase : public IMessageHandler<OnPowerupUsageStatusChanged>,
                     public IMessageHandler<OnPowerupInUseCheckMessage> {
 public:
  /// The parts of the game that a power-up may act on.
  struct ComponentRefrences {
    Handle<BlockGridController> blockGridController = {};
    Handle<Gameplay> gameplay = {};
    Handle<HintPlaceable> hintPlaceable = {};
  };

  using IMessageHandler<OnPowerupUsageStatusChanged>::HandleMessage;
  using IMessageHandler<OnPowerupInUseCheckMessage>::HandleMessage;

  virtual const PowerupProfileRef& profile() const = 0;
  /// The seconds of use that are left.
  virtual float CoolDownTime() const = 0;
  virtual bool IsInUse() const = 0;
  virtual bool CanUse() const = 0;

  virtual void SetComponentRefrences(ComponentRefrences references) = 0;
  /// Called for every board, once the references are set.
  virtual void Setup() = 0;
  /// Does nothing unless it can be used.
  virtual void UsePowerup() = 0;
  virtual void StopPowerupUsage() = 0;

 protected:
  ~IPowerupBase() = default;
};

}  // namespace com::Vantrel
