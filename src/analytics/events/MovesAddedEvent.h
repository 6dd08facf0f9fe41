/*
 * Holds one count of added moves, readable through a getter. The event's constructor takes the
 * bare number and builds the EventData itself.
 */
#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// A video paid extra moves.
class MovesAddedEvent final : public EventBase {
 public:
  class EventData {
   public:
    explicit EventData(int movesAdded = 0) : _movesAdded(movesAdded) {}

    int MovesAdded() const { return _movesAdded; }
    std::string EventName() const { return "moves_added"; }
    ParamDictionary ParamsMapping() const;

   private:
    int _movesAdded;
  };

  explicit MovesAddedEvent(int movesAdded);
};

}  // namespace com::Vantrel
