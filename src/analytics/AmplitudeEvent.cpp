/*
 * Checks that there is a name before reading it, and shares the parameter dictionary with the
 * caller, null included.
 */
#include "analytics/AmplitudeEvent.h"

#include <stdexcept>

namespace com::Vantrel {

AmplitudeEvent::AmplitudeEvent(std::optional<std::string> eventName, std::shared_ptr<IAnalyticsEventParams> eventParams)
    : _eventParams(std::move(eventParams)) {
  // An empty string still passes as a name.
  if (!eventName) throw std::invalid_argument("eventName is missing");
  _eventName = std::move(*eventName);
}

}  // namespace com::Vantrel
