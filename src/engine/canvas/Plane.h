#pragma once

#include "engine/draw/Quad.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A transform's local space as it is seen on the screen. Much cheaper per point than its full matrix.
class Plane final {
 public:
  explicit Plane(const Transform& transform)
      : _right(transform.localToWorld()[0]), _up(transform.localToWorld()[1]), _origin(transform.localToWorld()[3]) {}

  Vec2 ToWorld(Vec2 point) const { return _origin + _right * point.x + _up * point.y; }

  Corners ToWorld(Corners corners) const {
    for (Vec2& corner : corners) corner = ToWorld(corner);
    return corners;
  }

  Corners ToWorld(const Rect& rect) const { return ToWorld(CornersOf(rect)); }

  /// World units per local unit, along each local axis.
  Vec2 scale() const { return {glm::length(_right), glm::length(_up)}; }

  bool operator==(const Plane&) const = default;

 private:
  Vec2 _right;
  Vec2 _up;
  Vec2 _origin;
};

}  // namespace engine
