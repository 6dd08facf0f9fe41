#pragma once

#include <optional>

#include "analytics/IAnalyticsEvent.h"
#include "core/CallOrder.h"
#include "core/Singleton.h"
#include "services/RecentHistory.h"

namespace com::Vantrel {

class IAnalyticsClient;

/// The one place where events are logged. It publishes them on the bus and keeps the latest; nothing is sent yet.
class AmplitudeManager final : public Singleton<AmplitudeManager>, public IAnalyticsProvider {
 public:
  static constexpr std::size_t MAX_CACHED_EVENTS = 100;

  struct CachedAnalyticsEvent {
    std::string EventName;
    std::optional<ParamDictionary> EventParams;
  };

  explicit AmplitudeManager(IAnalyticsClient& amplitude) : _amplitude(amplitude) {}

  /// Handlers run before the event is cached, so what they log stands ahead of it in the cache.
  void LogEvent(const AnalyticsEventRef& amplitudeEvent, bool publish) override;

  /// Drains the cache into the client, oldest first.
  void ProcessCachedEvents();

  const std::deque<CachedAnalyticsEvent>& cachedEvents() const { return _cachedEvents.records(); }

 private:
  void OnCreate() override;
  void OnApplicationQuit() override;
  int QuitOrder() const override { return quit_order::kAnalyticsDispatcher; }

  void CacheEvent(std::string eventName, const ParamDictionary* eventParams);

  IAnalyticsClient& _amplitude;
  RecentHistory<CachedAnalyticsEvent> _cachedEvents{MAX_CACHED_EVENTS};
};

/// Logs through the running game's dispatcher, with publishing on.
///
///     LogAnalytics(MovesAddedEvent(5));
template <std::derived_from<IAnalyticsEvent> AnalyticsEvent>
void LogAnalytics(AnalyticsEvent event) {
  AmplitudeManager::Instance()->LogEvent(std::make_shared<const AnalyticsEvent>(std::move(event)), true);
}

}  // namespace com::Vantrel
