/*
 * Counts a session and records its start when an app-open event is constructed, so make one per
 * launch: each construction raises the stored session number and overwrites the stored start time.
 */
#include "analytics/events/AppOpenEvent.h"

#include "analytics/AnalyticsConstants.h"
#include "analytics/StoredCounter.h"
#include "analytics/ValueText.h"
#include "analytics/reflection/Registration.h"
#include "engine/store/KeyValueStore.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(AppOpenEvent::EventData, (), (EventName, ParamsMapping))
const reflection::RegisteredEvent<AppOpenEvent> kAppOpenEvent{reflection::Takes<>()};

AppOpenEvent::AppOpenEvent() : EventBase(EventData()) {
  using namespace ANALYTICS_CONSTANTS;
  const int sessionNumber = IncrementStoredCounter(SESSION_NUMBER_KEY);
  const std::string startTime = DateTimeText(engine::LocalNow());
  engine::Store().SetString(SESSION_START_TIME_KEY, startTime);

  // EventData maps to no parameters, so both values are set here, after the base is built.
  const auto params = EventParams();
  params->Set("session_number", sessionNumber);
  params->Set("session_start_time", startTime);  // as text in this event alone
}

}  // namespace com::Vantrel
