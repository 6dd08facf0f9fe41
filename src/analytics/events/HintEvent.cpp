/*
 * Reports hints under the same event name as ResourceEvent, with hint_id in place of resource_id;
 * that key is what tells the two apart. The event can be built from its own data or from an
 * IEventData, and both constructors are registered.
 */
#include "analytics/events/HintEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(HintEvent::EventData, (),
                      (hint_id, amount, reason, reason_amount, current_balance, action, EventName, ParamsMapping))
const reflection::RegisteredEvent<HintEvent> kHintEvent(reflection::Takes<HintEvent::EventData>("eventData"),
                                                        reflection::Takes<IEventData>("eventData"));

// An action left unset is sent as "invalid".
ParamDictionary HintEvent::EventData::ParamsMapping() const {
  return {
      {"hint_id", hint_id},
      {"amount", amount},
      {"reason", reason},
      {"reason_amount", reason_amount},
      {"current_balance", current_balance},
      {"action", engine::EnumName(action)},
  };
}

HintEvent::HintEvent(EventData eventData) : EventBase(std::move(eventData)) {}

HintEvent::HintEvent(IEventData eventData) : EventBase(std::move(eventData)) {}

}  // namespace com::Vantrel
