#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// The running totals of a level in play.
class LevelInPlayDataEvent final : public EventBase {
 public:
  struct EventData {
    int stepIndex = 0;
    int placeablePickCount = 0;
    int movesUsed = 0;

    std::string EventName() const { return "level_in_play"; }
    ParamDictionary ParamsMapping() const;
  };

  explicit LevelInPlayDataEvent(EventData data);
};

}  // namespace com::Vantrel
