#pragma once

#include "engine/scene/Drawable.h"

namespace engine {

/// Marks the top of a user interface. One that is nested in another and has a higher sorting order lifts its subtree
/// over everything of a lower order, for drawing and for presses alike, wherever it stands in the hierarchy.
class Canvas final : public Drawable {
 public:
  explicit Canvas(int order = 0) : sortingOrder(order) {}

  int sortingOrder;

  /// Screen units per unit of this canvas.
  float scaleFactor() const;

  void Prepare(DrawContext& context) const override;
};

}  // namespace engine
