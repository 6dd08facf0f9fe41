/*
 * Places points around a circle, sorted by distance, and mirrors points in a plane.
 */
#include "ui/widgets/Geometry.h"

#include <cmath>

namespace com::Vantrel {

std::vector<Vec2> Vector2Extensions::GeneratePointsAroundCircle(Vec2 center, float radius, float degreeStep,
                                                                Vec2 referencePoint) {
  std::vector<Vec2> points;
  const float count = std::floor(360 / degreeStep);
  // A step of 100 gives floor(3.6), so 3 points at 0, 100 and 200 degrees. A step of 0 makes the
  // count infinite, and the test then yields no points instead of an endless loop.
  for (float i = 0; std::isfinite(count) && i < count; ++i) {
    const float angle = glm::radians(i * degreeStep);
    points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  std::ranges::sort(points, {}, [&](Vec2 point) { return glm::distance(point, referencePoint); });
  return points;
}

Vec3 Vector3Extensions::MirrorPoint(Vec3 pointToMirror, Vec3 pivot, Vec3 referenceVector) {
  constexpr float kShortestNormal = 1e-5f;
  // A vector this short has no dependable direction to normalize.
  if (glm::length(referenceVector) <= kShortestNormal) return pointToMirror;
  return pivot + glm::reflect(pointToMirror - pivot, glm::normalize(referenceVector));
}

}  // namespace com::Vantrel
