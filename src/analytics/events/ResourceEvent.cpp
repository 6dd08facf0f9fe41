/*
 * Reports a resource gained or spent under "resource_event", a name HintEvent shares; this one has
 * resource_id where that has hint_id. It accepts its own data or an IEventData, and registers both
 * constructors under the parameter name "eventData".
 */
#include "analytics/events/ResourceEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(ResourceEvent::EventData, (),
                      (resource_id, amount, reason, reason_amount, current_balance, action, EventName, ParamsMapping))
const reflection::RegisteredEvent<ResourceEvent> kResourceEvent(
    reflection::Takes<ResourceEvent::EventData>("eventData"), reflection::Takes<IEventData>("eventData"));

// action is what tells spending from earning: it is sent as "spend" or "claim", or as "invalid"
// when left unset.
ParamDictionary ResourceEvent::EventData::ParamsMapping() const {
  return {
      {"resource_id", resource_id},
      {"amount", amount},
      {"reason", reason},
      {"reason_amount", reason_amount},
      {"current_balance", current_balance},
      {"action", engine::EnumName(action)},
  };
}

ResourceEvent::ResourceEvent(EventData eventData) : EventBase(std::move(eventData)) {}

ResourceEvent::ResourceEvent(IEventData eventData) : EventBase(std::move(eventData)) {}

}  // namespace com::Vantrel
