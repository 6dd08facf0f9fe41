/*
 * Takes an event through an optional publish on the bus into a cache, from which a separate call
 * hands it to the client. The app's opening and closing are logged here too, by the same path.
 */
#include "analytics/AmplitudeManager.h"

#include "analytics/OnAnalyticsEventLogged.h"
#include "analytics/events/AppOpenEvent.h"
#include "analytics/events/AppcloseEvent.h"
#include "core/bus/GlobalMessageSystem.h"
#include "services/IAnalyticsClient.h"

namespace com::Vantrel {

void AmplitudeManager::LogEvent(const AnalyticsEventRef& amplitudeEvent, bool publish) {
  if (publish) Bus().Publish(OnAnalyticsEventLogged(amplitudeEvent));
  // The parameters are read after publishing, so keys that handlers added are in the cached copy.
  // The temporary pointer lives until the call ends.
  CacheEvent(amplitudeEvent->EventName(), amplitudeEvent->EventParams().get());
}

void AmplitudeManager::ProcessCachedEvents() {
  for (const auto& [name, params] : _cachedEvents.Take()) _amplitude.LogEvent(name, params ? &*params : nullptr);
}

void AmplitudeManager::OnCreate() {
  // The instance must be claimed first, because `LogAnalytics` looks it up.
  if (ClaimInstance()) LogAnalytics(AppOpenEvent());
}

void AmplitudeManager::OnApplicationQuit() { LogAnalytics(AppcloseEvent()); }

void AmplitudeManager::CacheEvent(std::string eventName, const ParamDictionary* eventParams) {
  _cachedEvents.Add({std::move(eventName), eventParams ? std::optional(*eventParams) : std::nullopt});
}

}  // namespace com::Vantrel
