#pragma once

#include "level/unlocks/IPowerupFeatureUnlockData.h"
#include "powerups/PowerupProfile.h"

namespace com::Vantrel {

/// A power-up as something that unlocks at a level.
struct Powerup final : IFeaturesUnlockData {
  explicit Powerup(PowerupProfileRef profile) : _profile(std::move(profile)) {}

  int level() const override { return _profile ? _profile->unlockLevel : -1; }
  std::optional<BlockData> blockData() const override { return std::nullopt; }
  PowerupProfileRef powerupProfile() const override { return _profile; }

 private:
  PowerupProfileRef _profile;
};

}  // namespace com::Vantrel
