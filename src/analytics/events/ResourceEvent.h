#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// The player earned or spent a resource.
class ResourceEvent final : public EventBase {
 public:
  struct EventData {
    enum class Action { invalid, spend, claim };
    BOOST_DESCRIBE_NESTED_ENUM(Action, invalid, spend, claim)

    /// The name of the resource type.
    std::string resource_id;
    /// How much was earned or spent.
    int amount = 0;
    /// What it was earned by or spent on.
    std::string reason;
    int reason_amount = 0;
    /// What the player held before the change.
    int current_balance = 0;
    Action action = Action::invalid;

    std::string EventName() const { return "resource_event"; }
    ParamDictionary ParamsMapping() const;
  };
  using Action = EventData::Action;

  explicit ResourceEvent(EventData eventData);
  explicit ResourceEvent(IEventData eventData);
};

}  // namespace com::Vantrel
