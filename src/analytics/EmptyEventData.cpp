/*
 * Describes the name-only record's two getters for reflection and registers it under its type.
 */
#include "analytics/EmptyEventData.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(EmptyEventData, (), (EventName, ParamsMapping))
const reflection::RegisteredRecord<EmptyEventData> kEmptyEventData;

}  // namespace com::Vantrel
