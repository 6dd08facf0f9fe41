/*
 * Maps the fields common to ad events to parameters, sending ad_type as its enumerator's name and
 * ad_source through EnumValue.
 */
#include "analytics/events/AdEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

const reflection::RegisteredRecord<AddEventData> kAddEventData;

ParamDictionary AddEventData::ParamsMapping() const {
  return {
      {"ad_placement", ad_placement},
      {"ad_type", engine::EnumName(ad_type)},
      {"ad_source", EnumValue::Of(ad_source)},
  };
}

}  // namespace com::Vantrel
