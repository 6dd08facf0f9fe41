/*
 * Builds and registers the quit event, which takes no arguments and maps to no parameters of its
 * own.
 */
#include "analytics/events/AppcloseEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(AppcloseEvent::EventData, (), (EventName, ParamsMapping))
const reflection::RegisteredEvent<AppcloseEvent> kAppcloseEvent{reflection::Takes<>()};

AppcloseEvent::AppcloseEvent() : EventBase(EventData()) {}

}  // namespace com::Vantrel
