/*
 * Registers the event with its record's members and flattens that record for sending: the nested
 * ad data supplies the first parameters, and the reward's resource and amount are added on top.
 */
#include "analytics/events/RewaredAdRequestedEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(RewaredAdRequestedEvent::EventData, (),
                      (adEventData, resource_type, resource_id, amount, base_event_data, EventName, ParamsMapping))
const reflection::RegisteredEvent<RewaredAdRequestedEvent> kRewaredAdRequestedEvent(
    reflection::Takes<RewaredAdRequestedEvent::EventData>("eventData"));

ParamDictionary RewaredAdRequestedEvent::EventData::ParamsMapping() const {
  // Starts from the ad data's own mapping, so a key added there reaches this event without a
  // change here.
  ParamDictionary params = adEventData.ParamsMapping();
  params.AddAll({{"resource_type", resource_type}, {"resource_id", resource_id}, {"amount", amount}});
  return params;
}

RewaredAdRequestedEvent::RewaredAdRequestedEvent(EventData eventData) : AdEvent(std::move(eventData)) {}

}  // namespace com::Vantrel
