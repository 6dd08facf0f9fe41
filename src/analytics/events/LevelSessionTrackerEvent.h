#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// The totals of play so far, logged whenever a board is filled.
class LevelSessionTrackerEvent final : public EventBase {
 public:
  struct EventData {
    std::string missionId;
    int totalMovesUsed = 0;
    int totalRevivesUsed = 0;
    float durationInSeconds = 0;
    bool isLevelCompleted = false;
    int attemptNumber = 0;

    std::string EventName() const { return "level_session_summary"; }
    ParamDictionary ParamsMapping() const;
  };

  LevelSessionTrackerEvent(std::string missionId, int moves, int revives, float duration, bool completed, int attempt);
};

}  // namespace com::Vantrel
