/*
 * Reports a revive with how and why as the texts the caller gives; MatchRetryEvent instead turns
 * enum values into names. A text left unset is sent empty.
 */
#include "analytics/events/MatchReviveEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(MatchReviveEvent::EventData, (), (how, why, EventName, ParamsMapping))
const reflection::RegisteredEvent<MatchReviveEvent> kMatchReviveEvent(
    reflection::Takes<MatchReviveEvent::EventData>("eventData"));

ParamDictionary MatchReviveEvent::EventData::ParamsMapping() const { return {{"how", how}, {"why", why}}; }

MatchReviveEvent::MatchReviveEvent(EventData eventData) : EventBase(std::move(eventData)) {}

}  // namespace com::Vantrel
