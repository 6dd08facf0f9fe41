#pragma once

#include "core/bus/GlobalMessageSystem.h"
#include "powerups/PowerupMessages.h"

namespace com::Vantrel {

/// Base of a component that hears, while it is enabled, when a use of any power-up begins and ends.
class PowerupUsageListener : public Component,
                             public IMessageHandler<OnPowerupUsedMessage>,
                             public IMessageHandler<OnPowerNotInUseMessage> {
 protected:
  void OnEnable() override {
    Bus().RegisterHandler<OnPowerupUsedMessage>(*this);
    Bus().RegisterHandler<OnPowerNotInUseMessage>(*this);
  }

  void OnDisable() override {
    Bus().UnregisterHandler<OnPowerupUsedMessage>(*this);
    Bus().UnregisterHandler<OnPowerNotInUseMessage>(*this);
  }
};

}  // namespace com::Vantrel
