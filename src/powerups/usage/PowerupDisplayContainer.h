/*
 * Declares the container that maps each power-up in use to a pooled badge. SetDependency makes it
 * respond to uses, and Reset empties the map and forgets the database, so the dependency has to be
 * set again afterwards.
 */
#pragma once

#include <map>

#include "level/IGameplayComponent.h"
#include "powerups/IPowerupDB.h"
#include "powerups/usage/PowerupUsageListener.h"

namespace com::Vantrel {

class PowerupUsageDisplay;

/// Shows a badge for each power-up that is in use. Until it is given a database it ignores the messages.
class PowerupDisplayContainer final : public PowerupUsageListener,
                                      public IGameplayComponent,
                                      public IGameplayComponentSet<IPowerupDB&> {
 public:
  struct Config {
    // Names the pool both when a badge is taken and when it is returned, so it must not change
    // while badges are out.
    Template powerupUsageDisplayPrefab;
  };

  struct References {
    Handle<Transform> powerupUsageDisplayParent;
  };

  struct State {
    // An entry lasts from a use until the end of that use or a reset.
    std::map<IdentityRef, Handle<PowerupUsageDisplay>> powerupUsageDisplays;
    Handle<IPowerupDB> powerupDb;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }

  void Reset() override;
  void SetDependency(IPowerupDB& powerupDb) override { _state.powerupDb = powerupDb; }
  // Nothing to prepare, as badges are taken on demand.
  void Setup() override {}

  void HandleMessage(const OnPowerupUsedMessage& message) override;
  void HandleMessage(const OnPowerNotInUseMessage& message) override;

 private:
  PowerupUsageDisplay& TakeBadge();
  void ReturnBadge(const Handle<PowerupUsageDisplay>& badge);

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
