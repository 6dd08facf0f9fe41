/*
 * Sends one step of play, with its kind, its index and a text that joins the two. The name
 * "level_in_play" is shared with LevelInPlayDataEvent, whose parameters have no step.
 */
#include "analytics/events/LevelInPlayEvent.h"

#include "analytics/ValueText.h"
#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(LevelInPlayEvent::EventData, (),
                      (step, stepIndex, placeablePickCount, stepType, EventName, ParamsMapping))
const reflection::RegisteredEvent<LevelInPlayEvent> kLevelInPlayEvent(
    reflection::Takes<LevelInPlayEvent::EventData>("data"));

// BlockPicked with index 3 gives "BlockPicked_3"; the text is worked out at each call, so it
// follows step and stepIndex.
std::string LevelInPlayEvent::EventData::stepType() const { return engine::EnumName(step) + "_" + AsText(stepIndex); }

ParamDictionary LevelInPlayEvent::EventData::ParamsMapping() const {
  return {
      {"step", engine::EnumName(step)},
      {"stepIndex", stepIndex},
      {"stepType", stepType()},
      {"placeablePickCount", placeablePickCount},
  };
}

LevelInPlayEvent::LevelInPlayEvent(EventData data) : EventBase(data) {}

}  // namespace com::Vantrel
