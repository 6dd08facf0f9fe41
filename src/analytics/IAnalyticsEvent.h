#pragma once

#include <memory>
#include <string>

#include "services/ParamDictionary.h"

namespace com::Vantrel {

using IAnalyticsEventParams = ParamDictionary;

/// A name with an ordered dictionary of parameters.
class IAnalyticsEvent {
 public:
  virtual ~IAnalyticsEvent() = default;

  virtual std::string EventName() const = 0;

  /// Writable, because those who pass an event on add their own keys to it. Null when the event has none at all.
  virtual std::shared_ptr<IAnalyticsEventParams> EventParams() const = 0;
};

using AnalyticsEventRef = std::shared_ptr<const IAnalyticsEvent>;

class IAnalyticsProvider {
 public:
  /// With `publish` the event also travels on the bus.
  virtual void LogEvent(const AnalyticsEventRef& amplitudeEvent, bool publish) = 0;

 protected:
  ~IAnalyticsProvider() = default;
};

}  // namespace com::Vantrel
