/*
 * Builds the end-of-level event with an empty mapping and adds the reason when parameters are
 * read, since the reason is set after construction.
 */
#include "analytics/events/LevelOutOfPlayEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(LevelOutOfPlayEvent::EventData, (), (EventName, ParamsMapping))
const reflection::RegisteredEvent<LevelOutOfPlayEvent> kLevelOutOfPlayEvent{reflection::Takes<>()};

LevelOutOfPlayEvent::LevelOutOfPlayEvent() : EventBase(EventData()) {}

std::shared_ptr<IAnalyticsEventParams> LevelOutOfPlayEvent::EventParams() const {
  auto params = EventBase::EventParams();
  // A read before SetReason gives "invalid", the same as a win.
  params->Set("reason", engine::EnumName(GetReason()));
  return params;
}

}  // namespace com::Vantrel
