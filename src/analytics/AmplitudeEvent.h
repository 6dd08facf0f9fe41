#pragma once

#include <optional>

#include "analytics/IAnalyticsEvent.h"

namespace com::Vantrel {

/// An event outside the catalogue, with exactly the parameters that it is given: no global ones and no "sent_at".
class AmplitudeEvent final : public IAnalyticsEvent {
 public:
  /// Throws `std::invalid_argument` without a name.
  AmplitudeEvent(std::optional<std::string> eventName, std::shared_ptr<IAnalyticsEventParams> eventParams);

  std::string EventName() const override { return _eventName; }
  std::shared_ptr<IAnalyticsEventParams> EventParams() const override { return _eventParams; }

 private:
  std::string _eventName;
  std::shared_ptr<IAnalyticsEventParams> _eventParams;
};

}  // namespace com::Vantrel
