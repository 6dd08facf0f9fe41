#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// The game was launched. Making one counts a session.
class AppOpenEvent final : public EventBase {
 public:
  struct EventData {
    std::string EventName() const { return "app_open"; }
    ParamDictionary ParamsMapping() const { return {}; }
  };

  AppOpenEvent();
};

}  // namespace com::Vantrel
