#pragma once

#include "analytics/missions/MissionRecord.h"

namespace com::Vantrel {

/// Remembers the latest value under every key of every event. Only gameplay events say which mission is being played,
/// so every other event takes its mission from here.
class GameplayEventExtensions final {
 public:
  /// A record with the event's mission, whose extra data is everything remembered. Adds "internal_event_name" to the
  /// event. Throws for an event without parameters.
  MissionRecord ConvertToOrvikAnalyticsEventData(const IAnalyticsEvent& analyticsEvent);

  /// A record with the remembered mission and no extra data.
  MissionRecord GetEventDataFromCache();

  static bool IsGameplayEvent(const IAnalyticsEvent& analyticsEvent);

 private:
  void AdoptMission(const ParamDictionary& params, Mission& mission);

  std::shared_ptr<ParamDictionary> _cachedParams = std::make_shared<ParamDictionary>();
};

}  // namespace com::Vantrel
