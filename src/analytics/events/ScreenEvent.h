#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

class IScreenData;

/// A screen was opened or left. Some screens add keys of their own.
class ScreenEvent final : public EventBase {
 public:
  struct EventData {
    enum class Action { invalid, opened, closed };
    BOOST_DESCRIBE_NESTED_ENUM(Action, invalid, opened, closed)

    Action action = Action::invalid;
    std::shared_ptr<const IScreenData> screenData;

    std::string screen_id() const;
    std::string screen_identifier() const;
    std::string EventName() const { return "screen_event"; }
    ParamDictionary ParamsMapping() const;
  };
  using Action = EventData::Action;

  /// Throws without screen data.
  explicit ScreenEvent(EventData eventData);
  ScreenEvent();
};

}  // namespace com::Vantrel
