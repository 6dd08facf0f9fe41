#pragma once

#include "engine/base/Event.h"
#include "puzzle/model/CellMap.h"
#include "puzzle/rules/StateUpdateEvent.h"

namespace com::Vantrel {

/// The board's rules, for those who only watch.
class IReadOnlyValidator {
 public:
  /// Raised in this order, inside each change, once the board has been written.
  struct Events {
    engine::Event<const CellMap& /*previous*/, const CellMap& /*current*/, StateUpdateEvent> OnStateUpdatedInternal;
    engine::Event<StateUpdateEvent> OnStateUpdated;
  };

  virtual const Events& events() const = 0;

 protected:
  ~IReadOnlyValidator() = default;
};

}  // namespace com::Vantrel
