/*
 * Sends running totals under the event name that LevelInPlayEvent uses too, "level_in_play". The
 * two differ in their keys: this one has movesUsed and no step keys.
 */
#include "analytics/events/LevelInPlayDataEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(LevelInPlayDataEvent::EventData, (),
                      (stepIndex, placeablePickCount, movesUsed, EventName, ParamsMapping))
const reflection::RegisteredEvent<LevelInPlayDataEvent> kLevelInPlayDataEvent(
    reflection::Takes<LevelInPlayDataEvent::EventData>("data"));

ParamDictionary LevelInPlayDataEvent::EventData::ParamsMapping() const {
  return {{"movesUsed", movesUsed}, {"placeablePickCount", placeablePickCount}};
}

LevelInPlayDataEvent::LevelInPlayDataEvent(EventData data) : EventBase(data) {}

}  // namespace com::Vantrel
