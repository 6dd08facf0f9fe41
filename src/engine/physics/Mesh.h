#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// A convex solid in its object's local space, where z points at the viewer. Later faces are painted over earlier
/// ones, so a face can be a decal.
struct Mesh {
  struct Face {
    std::array<Vec3, 4> corners;  ///< counter-clockwise, seen from outside
    Color color;
  };

  std::vector<Face> faces;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace engine
