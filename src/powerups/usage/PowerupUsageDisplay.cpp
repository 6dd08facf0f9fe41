/*
 * Shows a power-up's icon and its cooldown, read from the database on each update instead of being
 * counted here.
 */
#include "powerups/usage/PowerupUsageDisplay.h"

#include "engine/canvas/Image.h"

namespace com::Vantrel {

void PowerupUsageDisplay::Setup(SetupData setupData) {
  _setupData = std::move(setupData);
  _references.icon->sprite = powerup().profile->icon;
  _references.cooldownProgress->fillAmount = 1;
}

void PowerupUsageDisplay::OnUpdate() {
  if (!_setupData.powerupDB) return;
  _references.cooldownProgress->fillAmount = powerup().CurrentCoolDownTimeNormalized(*_setupData.powerupDB);
}

bool PowerupUsageDisplay::IsMoving() const {
  // The database is tested first because powerup() dereferences it.
  return _setupData.powerupDB && powerup().CurrentCoolDownTimeNormalized(*_setupData.powerupDB) > 0;
}

}  // namespace com::Vantrel
