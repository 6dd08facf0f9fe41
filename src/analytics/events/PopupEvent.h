#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

class IPopupData;

/// A popup was shown or hidden. Some popups add keys of their own.
class PopupEvent final : public EventBase {
 public:
  struct EventData {
    enum class Action { invalid, opened, closed };
    BOOST_DESCRIBE_NESTED_ENUM(Action, invalid, opened, closed)

    Action action = Action::invalid;
    std::shared_ptr<const IPopupData> popupData;

    std::string popup_id() const;
    std::string popup_identifier() const;
    std::string EventName() const { return "popup_event"; }
    ParamDictionary ParamsMapping() const;
  };
  using Action = EventData::Action;

  /// Throws without popup data.
  explicit PopupEvent(EventData eventData);
  PopupEvent();
};

}  // namespace com::Vantrel
