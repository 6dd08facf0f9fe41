#pragma once

#include <vector>

#include "powerups/PowerupProfile.h"

namespace com::Vantrel {

/// Answers for a set of power-ups, each named by its identity.
class IPowerupDB {
 public:
  /// One power-up's profile, and the questions about it that a database answers.
  struct PowerupData {
    PowerupProfileRef profile;

    int unlockLevel() const { return profile->unlockLevel; }
    int GetCurrentCount(const IPowerupDB& dbContext) const;
    int GetCurrentPurchaseCurrencyAmount(const IPowerupDB& dbContext) const;
    bool IsEnoughCurrency(const IPowerupDB& dbContext) const;
    bool Islocked(const IPowerupDB& dbContext) const;
    bool IsInUse(const IPowerupDB& dbContext) const;
    bool CanUse(const IPowerupDB& dbContext) const;
    float CurrentCoolDownTime(const IPowerupDB& dbContext) const;
    /// From 1 when a use begins to 0 when it ends.
    float CurrentCoolDownTimeNormalized(const IPowerupDB& dbContext) const;
  };

  virtual PowerupData GetPowerupCurrentData(const IdentityRef& id) const = 0;
  virtual std::vector<IdentityRef> GetIdentities() const = 0;

  /// Spends one unit of stock and starts its use. When it is refused, nothing changes.
  virtual bool TryConsumePowerup(const IdentityRef& id) = 0;
  /// Buys one pack, also of a power-up that is locked or in use. When it is refused, nothing changes.
  virtual bool TryBulkBuyPowerup(const IdentityRef& id) = 0;

  virtual bool IsPowerupInUse(const IdentityRef& id) const = 0;
  /// Neither the lock nor the stock enters.
  virtual bool CanUsePowerup(const IdentityRef& id) const = 0;
  /// The seconds of use that are left.
  virtual float GetPowerupCurrentCoolDownTime(const IdentityRef& id) const = 0;
  virtual int GetCurrentPowerupCount(const IdentityRef& id) const = 0;
  virtual int GetCurrentPurchaseCurrencyAmount(const IdentityRef& id) const = 0;
  virtual bool Islocked(const IdentityRef& id) const = 0;

 protected:
  ~IPowerupDB() = default;
};

}  // namespace com::Vantrel
