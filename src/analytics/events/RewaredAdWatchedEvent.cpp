/*
 * Registers the event with its record's members and turns that record into one flat dictionary, in
 * which the ad data, the reward and the mission that the video belonged to stand side by side.
 */
#include "analytics/events/RewaredAdWatchedEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(RewaredAdWatchedEvent::EventData, (),
                      (adEventData, resource_type, resource_id, amount, mission_type, mission_name, mission_id,
                       mission_attempt, base_event_data, EventName, ParamsMapping))
const reflection::RegisteredEvent<RewaredAdWatchedEvent> kRewaredAdWatchedEvent(
    reflection::Takes<RewaredAdWatchedEvent::EventData>("eventData"));

ParamDictionary RewaredAdWatchedEvent::EventData::ParamsMapping() const {
  ParamDictionary params = adEventData.ParamsMapping();
  // The mission goes in as four plain keys of the event, not as a nested "mission_data"
  // dictionary.
  params.AddAll({
      {"resource_type", resource_type},
      {"resource_id", resource_id},
      {"amount", amount},
      {"mission_type", mission_type},
      {"mission_name", mission_name},
      {"mission_id", mission_id},
      {"mission_attempt", mission_attempt},
  });
  return params;
}

RewaredAdWatchedEvent::RewaredAdWatchedEvent(EventData eventData) : AdEvent(std::move(eventData)) {}

}  // namespace com::Vantrel
