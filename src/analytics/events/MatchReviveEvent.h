#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// A lost level goes on with extra moves.
class MatchReviveEvent final : public EventBase {
 public:
  struct EventData {
    /// The name of the revive reason.
    std::string how;
    /// The name of the reason for which the level had ended.
    std::string why;

    std::string EventName() const { return "level_revive"; }
    ParamDictionary ParamsMapping() const;
  };

  explicit MatchReviveEvent(EventData eventData);
};

}  // namespace com::Vantrel
