#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class BlockCell;

/// Ties a cell view to a trigger of its own.
class BlockCellBase final : public Component {
 public:
  struct References {
    Handle<BlockCell> blockCell;
    Handle<engine::BoxTrigger> collider2D;
  };

  struct Events {
    Event<BlockCell&> OnCellTriggered;
  };

  References& references() { return _references; }
  const Events& events() const { return _events; }

 private:
  References _references;
  Events _events;
};

}  // namespace com::Vantrel
