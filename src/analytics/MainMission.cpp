/*
 * Reads the current level and attempt from the store and names the mission after the level, as in
 * "main_7".
 */
#include "analytics/MainMission.h"

#include <algorithm>

#include "analytics/AnalyticsConstants.h"
#include "engine/store/KeyValueStore.h"

namespace com::Vantrel {

MainMission MainMission::Current() {
  using namespace CONSTANTS::PLAYER_PREFS;
  // A stored level below 1 is raised to 1.
  return {std::max(engine::Store().GetInt(CURRENT_LEVEL, 1), 1), engine::Store().GetInt(CURRENT_ATTEMPT, 1)};
}

std::string MainMission::name() const { return ANALYTICS_CONSTANTS::MainNamePrefix + std::to_string(level); }

}  // namespace com::Vantrel
