#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// A board was loaded, for the first time or again.
class LevelStartEvent final : public EventBase {
 public:
  struct EventData {
    std::string EventName() const { return "level_start"; }
    ParamDictionary ParamsMapping() const { return {}; }
  };

  explicit LevelStartEvent(EventData data);
};

}  // namespace com::Vantrel
