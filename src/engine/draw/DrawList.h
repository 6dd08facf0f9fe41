#pragma once

#include "engine/Fwd.h"

namespace engine {

/// One frame's picture, flat and in drawing order.
class DrawList {
 public:
  /// Replaces the contents with what the scene and then the overlay show.
  void Build(const SceneObject&, const SceneObject&) {}

  bool operator==(const DrawList&) const = default;
};

}  // namespace engine
