#pragma once

#include "analytics/IEventData.h"

namespace com::Vantrel {

/// The record of an event that has only a name.
class EmptyEventData final {
 public:
  explicit EmptyEventData(std::string eventName = {}) : _eventName(std::move(eventName)) {}

  std::string EventName() const { return _eventName; }
  void SetEventName(std::string eventName) { _eventName = std::move(eventName); }
  ParamDictionary ParamsMapping() const { return {}; }

 private:
  std::string _eventName;
};

}  // namespace com::Vantrel
