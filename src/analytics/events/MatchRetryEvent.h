#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// A level is played again.
class MatchRetryEvent final : public EventBase {
 public:
  struct EventData {
    enum class How { invalid, result_screen, pause_popup };
    BOOST_DESCRIBE_NESTED_ENUM(How, invalid, result_screen, pause_popup)

    enum class Why { invalid, manually, board_full, timer_up };
    BOOST_DESCRIBE_NESTED_ENUM(Why, invalid, manually, board_full, timer_up)

    /// Where the player asked for it.
    How how = How::invalid;
    /// What ended the attempt before.
    Why why = Why::invalid;

    std::string EventName() const { return "level_retry"; }
    ParamDictionary ParamsMapping() const;
  };
  using How = EventData::How;
  using Why = EventData::Why;

  explicit MatchRetryEvent(EventData data);
};

}  // namespace com::Vantrel
