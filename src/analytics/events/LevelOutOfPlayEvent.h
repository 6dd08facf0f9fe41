#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// A level ended. The event is made when the level starts and is told the outcome later.
class LevelOutOfPlayEvent final : public EventBase {
 public:
  struct EventData {
    std::string EventName() const { return "level_out_of_play"; }
    ParamDictionary ParamsMapping() const { return {}; }
  };

  struct StateFullEventData {
    enum class Reason { invalid, tower_destroyed, board_full, timer_up };
    BOOST_DESCRIBE_NESTED_ENUM(Reason, invalid, tower_destroyed, board_full, timer_up)

    int out_of_Play_lvl_idx = -1;
    /// Why the level ended: "timer_up" when the moves ran out, "invalid" for a win.
    Reason reason = Reason::invalid;
  };
  using Reason = StateFullEventData::Reason;

  LevelOutOfPlayEvent();

  /// Writes the current "reason" at every read, which the base's read does not.
  std::shared_ptr<IAnalyticsEventParams> EventParams() const override;

  void SetReason(Reason reason) { _stateFullEventData.reason = reason; }
  Reason GetReason() const { return _stateFullEventData.reason; }
  void SetOutOfPlayLevelIndex(int levelIndex) { _stateFullEventData.out_of_Play_lvl_idx = levelIndex; }
  int GetOutOfPlayLevelIndex() const { return _stateFullEventData.out_of_Play_lvl_idx; }

 private:
  StateFullEventData _stateFullEventData;
};

}  // namespace com::Vantrel
