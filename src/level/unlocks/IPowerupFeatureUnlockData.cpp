/*
 * Chooses a display name by fallback: a tile without a profile, or whose profile has an empty
 * name, gives way to the power-up.
 */
#include "level/unlocks/IPowerupFeatureUnlockData.h"

#include "powerups/PowerupProfile.h"

namespace com::Vantrel {

std::string IPowerupFeatureUnlockData::name() const {
  const std::optional<BlockData> tile = blockData();
  if (tile && tile->profile && !tile->profile->name.empty()) return tile->profile->name;
  const auto powerup = powerupProfile();
  return powerup ? powerup->name : "";
}

}  // namespace com::Vantrel
