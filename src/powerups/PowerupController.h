#pragma once

#include <set>
#include <vector>

#include "level/IGameplayComponent.h"
#include "powerups/IPowerupDB.h"

namespace com::Vantrel {

class BlockGridController;
class PowerupBase;
struct Powerup;

/// Holds the level's power-ups, knows which may be used, and spends and buys their stock in the resource store.
/// Asking about an identity that none of them has throws.
class PowerupController final : public Component,
                                public IGameplayComponent,
                                public IGameplayComponentSet<BlockGridController&>,
                                public IPowerupDB {
 public:
  struct References {
    std::vector<Handle<PowerupBase>> powerups;  ///< in the order of the bar
  };

  struct State {
    Handle<BlockGridController> blockGridController;
    std::set<IdentityRef> useablePowerups;
    int spawnMultiplier = 1;
  };

  struct Events {
    Event<const IdentityRef&> OnPowerupUsed;
    Event<const IdentityRef&> OnBulkBuyPowerup;
  };

  struct UpdatedData {
    Handle<const PowerupController> powerupController;

    std::vector<Powerup> powerupFeatureUnlockData() const;
  };

  References& references() { return _references; }
  const State& state() const { return _state; }
  const Events& events() const { return _events; }
  const std::vector<Handle<PowerupBase>>& powerups() const { return _references.powerups; }
  UpdatedData currentData() const { return {this}; }

  /// Leaves nothing usable and drops all subscribers. A use that is under way goes on.
  void Reset() override;
  void SetDependency(BlockGridController& blockGridController) override;
  void Setup() override;

  void SetAllPowerupUseableStatus(bool areUseable);
  void SetPowerUpUseableStatus(const IdentityRef& id, bool status);
  void StopAllPowerupUsage();
  /// The power-up's own flag alone.
  bool CanUse(const IdentityRef& id) const;
  std::vector<Powerup> GetFeatureUnlockData() const;

  PowerupData GetPowerupCurrentData(const IdentityRef& id) const override;
  std::vector<IdentityRef> GetIdentities() const override;
  bool TryConsumePowerup(const IdentityRef& id) override;
  bool TryBulkBuyPowerup(const IdentityRef& id) override;
  bool IsPowerupInUse(const IdentityRef& id) const override;
  bool CanUsePowerup(const IdentityRef& id) const override;
  float GetPowerupCurrentCoolDownTime(const IdentityRef& id) const override;
  int GetCurrentPowerupCount(const IdentityRef& id) const override;
  int GetCurrentPurchaseCurrencyAmount(const IdentityRef& id) const override;
  bool Islocked(const IdentityRef& id) const override;

 private:
  PowerupBase& PowerupOf(const IdentityRef& id) const;
  const PowerupProfile& ProfileOf(const IdentityRef& id) const;

  References _references;
  State _state;
  Events _events;
};

}  // namespace com::Vantrel
