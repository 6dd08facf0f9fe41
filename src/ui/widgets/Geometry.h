#pragma once

#include <vector>

#include "core/Engine.h"

namespace com::Vantrel {

/// A cell and the world point that a flight from it starts at.
struct Animationdata {
  Vec2i coordinates{0};
  Vec3 startPoint{0};

  void SetData(Vec2i cell, Vec3 start) { *this = {cell, start}; }
};

namespace Vector2Extensions {

/// One point every `degreeStep` degrees, nearest to `referencePoint` first.
std::vector<Vec2> GeneratePointsAroundCircle(Vec2 center, float radius, float degreeStep, Vec2 referencePoint);

}  // namespace Vector2Extensions

namespace Vector3Extensions {

/// Reflects in the plane through `pivot` whose normal is `referenceVector`. A zero normal changes nothing.
Vec3 MirrorPoint(Vec3 pointToMirror, Vec3 pivot, Vec3 referenceVector);

}  // namespace Vector3Extensions
}  // namespace com::Vantrel
