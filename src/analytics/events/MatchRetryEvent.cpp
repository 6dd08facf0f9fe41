/*
 * Reports a retry by where it was asked for and why, both as enumerator names. A value left unset
 * goes out as "invalid".
 */
#include "analytics/events/MatchRetryEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(MatchRetryEvent::EventData, (), (how, why, EventName, ParamsMapping))
const reflection::RegisteredEvent<MatchRetryEvent> kMatchRetryEvent(
    reflection::Takes<MatchRetryEvent::EventData>("data"));

ParamDictionary MatchRetryEvent::EventData::ParamsMapping() const {
  return {{"how", engine::EnumName(how)}, {"why", engine::EnumName(why)}};
}

MatchRetryEvent::MatchRetryEvent(EventData data) : EventBase(data) {}

}  // namespace com::Vantrel
