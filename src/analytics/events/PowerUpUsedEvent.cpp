/*
 * Maps a power-up use to parameters, and through OneUse fills in the data for a single use, which
 * the event's constructor can then take.
 */
#include "analytics/events/PowerUpUsedEvent.h"

#include "analytics/AnalyticsConstants.h"
#include "analytics/MainMission.h"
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

// mission_id is the level number, which counts from 1, so at level 3 and attempt 2 the data holds
// mission_id 3, mission_attempt 2 and resource_amount 1. Designated initialisers must follow the
// order of the fields in EventData; featureName is skipped and stays empty.
PowerUpUsedEvent::EventData PowerUpUsedEvent::OneUse(std::string powerupId, const MainMission& mission) {
  return {
      .powerup_id = std::move(powerupId),
      .resource_amount = 1,
      .mission_type = ANALYTICS_CONSTANTS::MainType,
      .mission_name = mission.name(),
      .mission_id = mission.level,
      .mission_attempt = mission.attempt,
      .source = "ad_watched",
      .sink = "powerup_usage",
  };
}

}  // namespace com::Vantrel
