/*
 * Stores a copy of each event, keeping null parameters distinct from an empty dictionary.
 */
#include "services/LocalAnalyticsClient.h"

namespace com::Vantrel {

void LocalAnalyticsClient::LogEvent(std::string_view eventName, const ParamDictionary* eventParams) {
  _events.Add({std::string(eventName), eventParams ? std::optional(*eventParams) : std::nullopt});
}

}  // namespace com::Vantrel
