/*
 * Keeps a running dictionary into which every converted event is merged, and reads the current
 * mission back out of it. Gameplay events then correct that mission from their own keys, and the
 * correction is written back for the events that follow. Conversion therefore has to see events in
 * the order in which they happen.
 */
#include "analytics/missions/GameplayEventExtensions.h"

#include <stdexcept>

#include "analytics/AnalyticsConstants.h"
#include "analytics/EventGlobalParams.h"
#include "analytics/ValueText.h"

namespace com::Vantrel {
namespace {

constexpr std::string_view kAttemptKey = "missionAttempt";
constexpr std::string_view kIdKey = "missionID";
constexpr std::string_view kNameKey = "missionName";
constexpr std::string_view kTypeKey = "missionType";

}  // namespace

MissionRecord GameplayEventExtensions::ConvertToOrvikAnalyticsEventData(const IAnalyticsEvent& analyticsEvent) {
  const auto params = analyticsEvent.EventParams();
  if (!params) throw std::invalid_argument("The event " + analyticsEvent.EventName() + " has no parameters");
  _cachedParams->SetAll(*params);
  MissionRecord record = GetEventDataFromCache();
  // Set on the event's own parameters after the merge above, so this call does not bring the key
  // into the cache.
  params->Set("internal_event_name", analyticsEvent.EventName());
  // Shares the cache and does not copy it: what AdoptMission writes below, and what later events
  // bring, shows in this record too.
  record.additionalData = _cachedParams;
  record.mission.isTutorial = EventGlobalParams::is_ftue();
  if (IsGameplayEvent(analyticsEvent)) AdoptMission(*params, record.mission);
  return record;
}

MissionRecord GameplayEventExtensions::GetEventDataFromCache() {
  _cachedParams->Set(ANALYTICS_CONSTANTS::IsFromCache, true);
  MissionRecord record;
  record.mission = {
      .type = _cachedParams->Get<std::string>(kTypeKey),
      .name = _cachedParams->Get<std::string>(kNameKey),
      .id = _cachedParams->Get<std::string>(kIdKey),
      .attempt = _cachedParams->Get<int>(kAttemptKey),
  };
  record.userScore = _cachedParams->Get<int>("userScore");
  return record;
}

bool GameplayEventExtensions::IsGameplayEvent(const IAnalyticsEvent& analyticsEvent) {
  const auto params = analyticsEvent.EventParams();
  return params && params->Get<bool>("is_gameplay_event");
}

void GameplayEventExtensions::AdoptMission(const ParamDictionary& params, Mission& mission) {
  // A missing key and a value that is not an int both give null here, and the remembered attempt
  // stays.
  if (const int* attempt = std::get_if<int>(params.Find("attempt_number"))) {
    mission.attempt = *attempt;
    _cachedParams->Set(kAttemptKey, mission.attempt);
  }
  if (const int* level = std::get_if<int>(params.Find("level"))) {
    // Level 7 gives "7" as both id and name.
    mission.id = mission.name = AsText(*level);
    _cachedParams->Set(kIdKey, mission.id);
    _cachedParams->Set(kNameKey, mission.name);
  }
  // Only the presence of the key counts: "isHard" set to false also makes this a main mission.
  if (params.Contains("isHard")) {
    mission.type = ANALYTICS_CONSTANTS::MainType;
    _cachedParams->Set(kTypeKey, mission.type);
  }
}

}  // namespace com::Vantrel
