/*
 * Sets up the resource store from a database and a manager on one layer, with the starting amounts
 * checked before the manager's config is set.
 */
#include "level/resources/PrefsResourceDB.h"
#include "level/resources/ResourceManager.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"

namespace com::Vantrel {
namespace {

ResourceManager::Config LoadConfig(const AssetNode& tuning) {
  const auto config = tuning.As<ResourceManager::Config>();
  for (const AssetNode& entry : tuning["initialResourcesList"].Items()) {
    // A missing amount counts as 0 and passes, while -5 is reported against the entry's own
    // amount.
    if (entry.Get("amount", 0) < 0) entry["amount"].Fail("must not be negative");
  }
  return config;
}

}  // namespace

void BuildResourceStore(SceneBuilder& scene) {
  // Added first, so that it has its key prefix when the store loads.
  auto& database = scene.layers.resourceStore.Add<PrefsResourceDB>();
  auto& store = scene.layers.resourceStore.Add<ResourceManager>();
  store.config() = LoadConfig(scene.assets.Tuning("resources")["store"]);
  store.references().resourceDB = database;
}

}  // namespace com::Vantrel
