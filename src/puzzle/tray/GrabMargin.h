#pragma once

#include "core/Engine.h"
#include "engine/scene/Drawable.h"

namespace com::Vantrel {

class BlocksGridPlaceable;
class BlocksGridPlaceableDeck;

/// Lets a press that just misses a box take it all the same, unless another box of the tray is nearer.
class GrabMargin final : public engine::Drawable {
 public:
  /// `reach` is in screen units.
  GrabMargin(const BlocksGridPlaceable& piece, float reach);

  bool IsHit(Vec2 worldPoint) const override;

 private:
  Handle<const BlocksGridPlaceable> _piece;
  float _reach;
};

}  // namespace com::Vantrel
