#include "analytics/missions/OrvikAnalyticsLogger.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/AnalyticsConstants.h"
#include "analytics/ValueText.h"
#include "analytics/missions/MissionMapping.h"

namespace com::Vantrel {
namespace {

/// The name and the type always follow from the id, whatever the event called them.
void CompleteMission(Mission& mission) {
  using namespace ANALYTICS_CONSTANTS;
  if (mission.isTutorial) {
    mission.id = TutorialId;
    mission.name = TutorialName;
    mission.type = TutorialType;
    return;
  }
  if (mission.id.empty()) mission.id = "1";
  mission.name = MainNamePrefix + mission.id;
  mission.type = MainType;
  mission.attempt = std::max(mission.attempt, 1);
}

}  // namespace

void OrvikAnalyticsLogger::HandleMessage(const OnAnalyticsEventLogged& message) {
  const IAnalyticsEvent& event = *message.analyticsEvent;
  engine::Log("$ORVIK_ANALYTICS - Handling event: {}", event.EventName());
  EventData record = _conversion.ConvertToOrvikAnalyticsEventData(event);
  MapToMission(event, record);
  LogEventData(std::move(record));
}

void OrvikAnalyticsLogger::OnCreate() {
  if (enabled()) ListenOnce();
}

void OrvikAnalyticsLogger::OnApplicationQuit() {
  const EventData& latest = _latestLoggedEventData;
  if (latest.eventType != EventType::MissionStarted && latest.eventType != EventType::MissionStep) return;
  EventData record = _conversion.GetEventDataFromCache();
  record.eventType = EventType::MissionAbandoned;
  record.mission = latest.mission;
  record.userScore = latest.userScore;
  record.isLevelCompleted = latest.isLevelCompleted;
  LogEventData(std::move(record));
}

void OrvikAnalyticsLogger::ListenOnce() {
  Bus().UnregisterHandler<OnAnalyticsEventLogged>(*this);
  Bus().RegisterHandler<OnAnalyticsEventLogged>(*this);
}

void OrvikAnalyticsLogger::LogEventData(EventData eventData) {
  _latestLoggedEventData = eventData;
  if (eventData.eventType == EventType::Default) return;
  CompleteMission(eventData.mission);
  const auto record = std::make_shared<const EventData>(std::move(eventData));
  AmplitudeManager::Instance()->LogEvent(record, false);
  Send(*record);
}

void OrvikAnalyticsLogger::Send(const EventData& record) {
  const Mission& mission = record.mission;
  const ParamDictionary* extra = record.additionalData.get();
  switch (record.eventType) {
    case EventType::MissionStarted: return SendStarted(record);
    case EventType::MissionStep:
      return _missionAnalytics.MissionStep(mission, record.userScore, extra, record.reward, record.stepType.value());
    case EventType::MissionCompleted:
      return _missionAnalytics.MissionCompleted(mission, record.userScore, extra, record.reward);
    case EventType::MissionFailed:
      return _missionAnalytics.MissionFailed(mission, record.userScore, extra, record.failReason.value());
    case EventType::MissionAbandoned: return _missionAnalytics.MissionAbandoned(mission, record.userScore, extra);
    case EventType::FeatureUnlocked:
      return _missionAnalytics.FeatureUnlocked(record.featureName.value(), record.featureType.value(), extra);
    case EventType::PowerupUsed: return SendPowerupUsed(record);
    case EventType::Default: return;
  }
}

void OrvikAnalyticsLogger::SendStarted(const EventData& record) {
  const Mission& mission = record.mission;
  engine::Log("$ORVIK_ANALYTICS - MissionStarted - {} ({}) - Attempt: {}", mission.name, mission.id, mission.attempt);
  _missionAnalytics.MissionStarted(mission, record.additionalData.get());
}

void OrvikAnalyticsLogger::SendPowerupUsed(const EventData& record) {
  Mission mission = record.mission;
  engine::Log(
      "[OrvikAnalytics] PowerUpUsed -> missionID: {}, missionType: {}, missionAttempt: {}, powerUpName: {}, "
      "missionName: {}",
      mission.id, mission.type, mission.attempt, record.powerupName, mission.name);
  mission.id = AsText(record.missionIDInNumber);
  _missionAnalytics.PowerUpUsed(mission, record.powerupName, record.additionalData.get());
}

}  // namespace com::Vantrel
