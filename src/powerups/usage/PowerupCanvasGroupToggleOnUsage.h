#pragma once

#include "powerups/usage/PowerupUsageListener.h"

namespace com::Vantrel {

/// Shows a canvas group only while one power-up is in use. The group never takes presses.
class PowerupCanvasGroupToggleOnUsage final : public PowerupUsageListener {
 public:
  struct Config {
    IdentityRef powerupIdentity;
  };

  struct References {
    Handle<engine::CanvasGroup> canvasGroup;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  void HandleMessage(const OnPowerupUsedMessage& message) override;
  void HandleMessage(const OnPowerNotInUseMessage& message) override;

 private:
  void OnEnable() override;

  void SetShown(bool shown);

  Config _config;
  References _references;
};

}  // namespace com::Vantrel
