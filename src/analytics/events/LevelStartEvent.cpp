/*
 * Registers and builds the level-start event. It takes an EventData although that has no fields
 * and maps to no parameters.
 */
#include "analytics/events/LevelStartEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(LevelStartEvent::EventData, (), (EventName, ParamsMapping))
const reflection::RegisteredEvent<LevelStartEvent> kLevelStartEvent(
    reflection::Takes<LevelStartEvent::EventData>("data"));

LevelStartEvent::LevelStartEvent(EventData data) : EventBase(data) {}

}  // namespace com::Vantrel
