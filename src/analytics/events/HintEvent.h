#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// The player earned or spent hints. It is sent under the name of the resource event.
/// Shaped as `ResourceEvent` but for its id, since hints are a resource too; the catalogue keeps each as its own class.
class HintEvent final : public EventBase {
 public:
  struct EventData {
    enum class Action { invalid, spend, claim };
    BOOST_DESCRIBE_NESTED_ENUM(Action, invalid, spend, claim)

    std::string hint_id;
    /// How many hints were earned or spent.
    int amount = 0;
    /// What they were earned by or spent on.
    std::string reason;
    int reason_amount = 0;
    int current_balance = 0;
    Action action = Action::invalid;

    std::string EventName() const { return "resource_event"; }
    ParamDictionary ParamsMapping() const;
  };
  using Action = EventData::Action;

  explicit HintEvent(EventData eventData);
  explicit HintEvent(IEventData eventData);
};

}  // namespace com::Vantrel
