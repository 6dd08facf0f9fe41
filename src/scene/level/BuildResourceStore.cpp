/*
 * Adds the database and the resource manager to the resource store layer, then gives the manager
 * its checked tuning and its link to the database.
 */
#include "level/resources/PrefsResourceDB.h"
#include "level/resources/ResourceManager.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/assets/Amounts.h"

namespace com::Vantrel {
namespace {

ResourceManager::Config ReadConfig(const AssetNode& tuning) {
  const auto config = tuning.As<ResourceManager::Config>();
  for (const AssetNode& entry : tuning["initialResourcesList"].Items()) {
    // An entry may leave out its amount, and then there is nothing to check; 0 is accepted.
    if (const auto amount = entry.Find("amount")) RefuseNegative(*amount);
  }
  return config;
}

}  // namespace

void BuildResourceStore(SceneBuilder& scene) {
  // Added first, so that it has its key prefix when the store loads.
  auto& database = scene.layers.resourceStore.Add<PrefsResourceDB>();
  auto& store = scene.layers.resourceStore.Add<ResourceManager>();
  store.config() = ReadConfig(scene.assets.Tuning("resources")["store"]);
  store.references().resourceDB = database;
}

}  // namespace com::Vantrel
