/*
 * Wraps the number of moves in EventData and sends it as "MovesAdded". The description lists the
 * getter of that name, as the field behind it is private.
 */
#include "analytics/events/MovesAddedEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(MovesAddedEvent::EventData, (), (MovesAdded, EventName, ParamsMapping))
const reflection::RegisteredEvent<MovesAddedEvent> kMovesAddedEvent(reflection::Takes<int>("movesAdded"));

ParamDictionary MovesAddedEvent::EventData::ParamsMapping() const { return {{"MovesAdded", MovesAdded()}}; }

MovesAddedEvent::MovesAddedEvent(int movesAdded) : EventBase(EventData(movesAdded)) {}

}  // namespace com::Vantrel
