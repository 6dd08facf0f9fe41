/*
 * Registers the box event with its one constructor and maps its data to parameters under the field
 * names.
 */
#include "analytics/events/BoxUnlockedEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(BoxUnlockedEvent::EventData, (),
                      (boxId, boxName, boxType, unlockedLevel, rewardCount, rewardType, source, EventName,
                       ParamsMapping))
const reflection::RegisteredEvent<BoxUnlockedEvent> kBoxUnlockedEvent(
    reflection::Takes<BoxUnlockedEvent::EventData>("data"));

// boxType goes out as its enumerator's name, so renaming a BoxType value changes what reports
// receive; the other fields go as they are.
ParamDictionary BoxUnlockedEvent::EventData::ParamsMapping() const {
  return {
      {"boxId", boxId},
      {"boxName", boxName},
      {"boxType", engine::EnumName(boxType)},
      {"unlockedLevel", unlockedLevel},
      {"rewardCount", rewardCount},
      {"rewardType", rewardType},
      {"source", source},
  };
}

BoxUnlockedEvent::BoxUnlockedEvent(EventData data) : EventBase(std::move(data)) {}

}  // namespace com::Vantrel
