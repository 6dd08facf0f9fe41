/*
 * Passes each question about a power-up on to the database given in the call, under the profile's
 * own identity, so no answer is stored here.
 */
#include "powerups/IPowerupDB.h"

namespace com::Vantrel {

int IPowerupDB::PowerupData::GetCurrentCount(const IPowerupDB& dbContext) const {
  return dbContext.GetCurrentPowerupCount(profile->identity);
}

int IPowerupDB::PowerupData::GetCurrentPurchaseCurrencyAmount(const IPowerupDB& dbContext) const {
  return dbContext.GetCurrentPurchaseCurrencyAmount(profile->identity);
}

bool IPowerupDB::PowerupData::IsEnoughCurrency(const IPowerupDB& dbContext) const {
  // The measure is a whole pack: at a price of 50 and 3 to a pack, 149 is too little and 150 is
  // enough.
  return GetCurrentPurchaseCurrencyAmount(dbContext) >= profile->bulkPrice();
}

bool IPowerupDB::PowerupData::Islocked(const IPowerupDB& dbContext) const {
  return dbContext.Islocked(profile->identity);
}

bool IPowerupDB::PowerupData::IsInUse(const IPowerupDB& dbContext) const {
  return dbContext.IsPowerupInUse(profile->identity);
}

bool IPowerupDB::PowerupData::CanUse(const IPowerupDB& dbContext) const {
  return dbContext.CanUsePowerup(profile->identity);
}

float IPowerupDB::PowerupData::CurrentCoolDownTime(const IPowerupDB& dbContext) const {
  return dbContext.GetPowerupCurrentCoolDownTime(profile->identity);
}

float IPowerupDB::PowerupData::CurrentCoolDownTimeNormalized(const IPowerupDB& dbContext) const {
  // A duration of 0 would otherwise be a division by zero. With 5 of 20 seconds left the result is
  // 0.25.
  return profile->duration == 0 ? 0 : CurrentCoolDownTime(dbContext) / profile->duration;
}

}  // namespace com::Vantrel
