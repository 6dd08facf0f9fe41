/*
 * Translates a finished record into exactly one call on the publisher, or none. The mission must
 * already be completed and the event type chosen, since nothing is filled in here except the id
 * for a power-up. Texts that a call cannot do without are checked just before it, so a record that
 * lacks one throws and the publisher is not called.
 */
#include "analytics/missions/PublisherCall.h"

#include "analytics/ValueText.h"
#include "analytics/missions/MissionRecord.h"
#include "engine/system/Log.h"

namespace com::Vantrel {
namespace {

using EventType = MissionRecord::EventType;

// Returns a reference into the record, valid as long as the record is. A failed mission without a
// reason throws "Orvik_Event_MissionFailed has no failReason".
const std::string& Required(const std::optional<std::string>& field, std::string_view fieldName,
                            const MissionRecord& record) {
  if (!field) throw std::logic_error(fmt::format("{} has no {}", record.EventName(), fieldName));
  return *field;
}

void CallStarted(IMissionAnalytics& publisher, const MissionRecord& record) {
  const Mission& mission = record.mission;
  engine::Log("$ORVIK_ANALYTICS - MissionStarted - {} ({}) - Attempt: {}", mission.name, mission.id, mission.attempt);
  publisher.MissionStarted(mission, record.additionalData.get());
}

void CallPowerupUsed(IMissionAnalytics& publisher, const MissionRecord& record) {
  // A copy, because the id is changed for this call while the record stays const. The log line
  // still shows the record's id, such as "Mission_12"; the publisher gets "12".
  Mission mission = record.mission;
  engine::Log(
      "[OrvikAnalytics] PowerUpUsed -> missionID: {}, missionType: {}, missionAttempt: {}, powerUpName: {}, "
      "missionName: {}",
      mission.id, mission.type, mission.attempt, record.powerupName, mission.name);
  mission.id = AsText(record.missionIDInNumber);
  publisher.PowerUpUsed(mission, record.powerupName, record.additionalData.get());
}

}  // namespace

void CallPublisher(IMissionAnalytics& publisher, const MissionRecord& record) {
  const Mission& mission = record.mission;
  // Null when the record has no extra data. The record keeps ownership, so the pointer must not be
  // used after it is gone.
  const ParamDictionary* extra = record.additionalData.get();
  // Has no default label, so a compiler that checks switches over enums can point out a new event
  // type without a case.
  switch (record.eventType) {
    case EventType::MissionStarted: return CallStarted(publisher, record);
    case EventType::MissionStep:
      return publisher.MissionStep(mission, record.userScore, extra, record.reward, record.stepType);
    case EventType::MissionCompleted:
      return publisher.MissionCompleted(mission, record.userScore, extra, record.reward);
    case EventType::MissionFailed:
      return publisher.MissionFailed(mission, record.userScore, extra,
                                     Required(record.failReason, "failReason", record));
    case EventType::MissionAbandoned: return publisher.MissionAbandoned(mission, record.userScore, extra);
    case EventType::FeatureUnlocked:
      return publisher.FeatureUnlocked(Required(record.featureName, "featureName", record),
                                       Required(record.featureType, "featureType", record), extra);
    case EventType::PowerupUsed: return CallPowerupUsed(publisher, record);
    case EventType::Default: return;
  }
}

}  // namespace com::Vantrel
