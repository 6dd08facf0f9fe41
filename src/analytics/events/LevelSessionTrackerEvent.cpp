/*
 * Packs six constructor arguments into EventData and maps them to the summary's parameters. The
 * keys follow the field names, not the argument names: moves becomes totalMovesUsed, for instance.
 */
#include "analytics/events/LevelSessionTrackerEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(LevelSessionTrackerEvent::EventData, (),
                      (missionId, totalMovesUsed, totalRevivesUsed, durationInSeconds, isLevelCompleted, attemptNumber,
                       EventName, ParamsMapping))
const reflection::RegisteredEvent<LevelSessionTrackerEvent> kLevelSessionTrackerEvent(
    reflection::Takes<std::string, int, int, float, bool, int>("missionId", "moves", "revives", "duration", "completed",
                                                               "attempt"));

ParamDictionary LevelSessionTrackerEvent::EventData::ParamsMapping() const {
  return {
      {"missionId", missionId},
      {"totalMovesUsed", totalMovesUsed},
      {"totalRevivesUsed", totalRevivesUsed},
      {"durationInSeconds", durationInSeconds},
      {"isLevelCompleted", isLevelCompleted},
      {"attemptNumber", attemptNumber},
  };
}

// The braces fill EventData by position, so the arguments must keep the order of its fields.
// Swapping moves and revives, both int, would still compile and send each total under the other's
// key.
LevelSessionTrackerEvent::LevelSessionTrackerEvent(std::string missionId, int moves, int revives, float duration,
                                                   bool completed, int attempt)
    : EventBase(EventData{std::move(missionId), moves, revives, duration, completed, attempt}) {}

}  // namespace com::Vantrel
