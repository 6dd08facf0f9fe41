/*
 * Listens to every logged event and passes it through three stages: conversion fills a record from
 * remembered values, mapping chooses the call, and logging completes the mission and sends it to
 * Amplitude and the publisher. The latest record is kept so that quitting can tell whether a
 * mission is still open.
 */
#include "analytics/missions/OrvikAnalyticsLogger.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/AnalyticsConstants.h"
#include "analytics/missions/MissionMapping.h"
#include "analytics/missions/PublisherCall.h"

namespace com::Vantrel {
namespace {

/// The name and the type always follow from the id, whatever the event called them.
void CompleteMission(Mission& mission) {
  using namespace ANALYTICS_CONSTANTS;
  // The attempt is left as it came; only main missions have it raised to at least 1.
  if (mission.isTutorial) {
    mission.id = TutorialId;
    mission.name = TutorialName;
    mission.type = TutorialType;
    return;
  }
  if (mission.id.empty()) mission.id = "1";
  // Built from the id, so an empty one has to be replaced first.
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
  // Supplies a fresh record without extra data; its mission and score are then replaced by those
  // of the latest record.
  EventData record = _conversion.GetEventDataFromCache();
  record.eventType = EventType::MissionAbandoned;
  record.mission = latest.mission;
  record.userScore = latest.userScore;
  record.isLevelCompleted = latest.isLevelCompleted;
  LogEventData(std::move(record));
}

void OrvikAnalyticsLogger::ListenOnce() {
  // Creation and enabling both come here, so the handler is removed first to keep it from being
  // registered twice.
  Bus().UnregisterHandler<OnAnalyticsEventLogged>(*this);
  Bus().RegisterHandler<OnAnalyticsEventLogged>(*this);
}

void OrvikAnalyticsLogger::LogEventData(EventData eventData) {
  // Kept before the test below, so an event that maps to nothing also replaces the latest record,
  // and a quit right after it abandons no mission. The mission is stored uncompleted and is
  // completed again when sent.
  _latestLoggedEventData = eventData;
  if (eventData.eventType == EventType::Default) return;
  CompleteMission(eventData.mission);
  const auto record = std::make_shared<const EventData>(std::move(eventData));
  AmplitudeManager::Instance()->LogEvent(record, false);
  CallPublisher(_missionAnalytics, *record);
}

}  // namespace com::Vantrel
