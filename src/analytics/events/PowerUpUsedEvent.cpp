#include "analytics/events/PowerUpUsedEvent.h"

#include "analytics/reflection/Registration.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(PowerUpUsedEvent::EventData, (),
                      (powerup_id, resource_amount, mission_type, mission_name, featureName, mission_id,
                       mission_attempt, source, sink, EventName, ParamsMapping))
const reflection::RegisteredEvent<PowerUpUsedEvent> kPowerUpUsedEvent(
    reflection::Takes<PowerUpUsedEvent::EventData>("data"));

ParamDictionary PowerUpUsedEvent::EventData::ParamsMapping() const {
  return {
      {"powerup_id", powerup_id},
      {"resource_amount", resource_amount},
      {"mission_type", mission_type},
      {"mission_name", mission_name},
      {"mission_id", mission_id},
      {"mission_attempt", mission_attempt},
      {"source", source},
      {"sink", sink},
  };
}

PowerUpUsedEvent::PowerUpUsedEvent(EventData data) : EventBase(std::move(data)) {}

}  // namespace com::Vantrel
