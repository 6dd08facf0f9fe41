#pragma once

#include <string_view>

namespace com::Vantrel {

class ParamDictionary;

/// The client of the analytics service.
class IAnalyticsClient {
 public:
  /// The parameters may be null.
  virtual void LogEvent(std::string_view eventName, const ParamDictionary* eventParams) = 0;

 protected:
  ~IAnalyticsClient() = default;
};

}  // namespace com::Vantrel
