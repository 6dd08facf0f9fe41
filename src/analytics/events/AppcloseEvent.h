/*
 * Defines an event whose data is no more than the name "app_close", with an empty mapping.
 */
#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// The game is quitting.
class AppcloseEvent final : public EventBase {
 public:
  struct EventData {
    std::string EventName() const { return "app_close"; }
    ParamDictionary ParamsMapping() const { return {}; }
  };

  AppcloseEvent();
};

}  // namespace com::Vantrel
