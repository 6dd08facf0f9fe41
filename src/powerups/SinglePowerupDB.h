/*
 * Gives fixed answers from a single profile, so that code written for a power-up database can show
 * one power-up without a controller or a resource store. The identity passed in is ignored.
 */
#pragma once

#include <limits>

#include "powerups/IPowerupDB.h"

namespace com::Vantrel {

/// Shows one power-up at its best, for a preview: unlocked, usable and without end, but never spent or bought.
class SinglePowerupDB final : public engine::Tracked, public IPowerupDB {
 public:
  explicit SinglePowerupDB(PowerupProfileRef profile) : _profile(std::move(profile)) {}

  PowerupData GetPowerupCurrentData(const IdentityRef&) const override { return {_profile}; }
  std::vector<IdentityRef> GetIdentities() const override { return {_profile->identity}; }
  // Refused although CanUsePowerup says yes: a button on this database looks ready, but clicking
  // it uses nothing up.
  bool TryConsumePowerup(const IdentityRef&) override { return false; }
  bool TryBulkBuyPowerup(const IdentityRef&) override { return false; }
  bool IsPowerupInUse(const IdentityRef&) const override { return false; }
  bool CanUsePowerup(const IdentityRef&) const override { return true; }
  // No time left also makes the normalized time 0, so no progress is drawn.
  float GetPowerupCurrentCoolDownTime(const IdentityRef&) const override { return 0; }
  int GetCurrentPowerupCount(const IdentityRef&) const override { return kEndless; }
  // The largest int covers any pack price, so IsEnoughCurrency holds.
  int GetCurrentPurchaseCurrencyAmount(const IdentityRef&) const override { return kEndless; }
  bool Islocked(const IdentityRef&) const override { return false; }

 private:
  static constexpr int kEndless = std::numeric_limits<int>::max();

  PowerupProfileRef _profile;
};

}  // namespace com::Vantrel
