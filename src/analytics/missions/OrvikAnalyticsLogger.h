#pragma once

#include "analytics/OnAnalyticsEventLogged.h"
#include "analytics/missions/GameplayEventExtensions.h"
#include "core/CallOrder.h"
#include "core/bus/GlobalMessageSystem.h"

namespace com::Vantrel {

/// Reports the game's events to the publisher as missions that start, take steps and end.
class OrvikAnalyticsLogger final : public Component, public IMessageHandler<OnAnalyticsEventLogged> {
 public:
  using EventData = MissionRecord;
  using EventType = MissionRecord::EventType;

  explicit OrvikAnalyticsLogger(IMissionAnalytics& missionAnalytics) : _missionAnalytics(missionAnalytics) {}

  void HandleMessage(const OnAnalyticsEventLogged& message) override;

 private:
  /// Listens from its creation on: the launch is logged while the scene is created, before anything is enabled.
  void OnCreate() override;
  void OnEnable() override { ListenOnce(); }
  void OnDisable() override { Bus().UnregisterHandler<OnAnalyticsEventLogged>(*this); }

  /// Abandons the mission when the very last event began it or was a step of it.
  void OnApplicationQuit() override;
  /// Before the dispatcher, whose "app_close" would be the last event.
  int QuitOrder() const override { return quit_order::kMissionLogger; }

  void ListenOnce();
  void LogEventData(EventData eventData);

  IMissionAnalytics& _missionAnalytics;
  GameplayEventExtensions _conversion;
  EventData _latestLoggedEventData;
};

}  // namespace com::Vantrel
