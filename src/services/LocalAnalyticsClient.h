#pragma once

#include <optional>

#include "services/IAnalyticsClient.h"
#include "services/ParamDictionary.h"
#include "services/RecentHistory.h"

namespace com::Vantrel {

/// Stands in for the analytics service: it remembers the latest events and sends nothing.
class LocalAnalyticsClient final : public IAnalyticsClient {
 public:
  struct ReceivedEvent {
    std::string name;
    std::optional<ParamDictionary> params;
  };

  void LogEvent(std::string_view eventName, const ParamDictionary* eventParams) override;

  const std::deque<ReceivedEvent>& events() const { return _events.records(); }

 private:
  static constexpr std::size_t kRememberedEvents = 256;

  RecentHistory<ReceivedEvent> _events{kRememberedEvents};
};

}  // namespace com::Vantrel
