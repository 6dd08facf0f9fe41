/*
 * Holds the default cover and the corner geometry that painters share, in which the second and
 * last corners alone give an upright rectangle's pixels.
 */
#include "platform/render/Painter.h"

namespace platform {

using engine::Corners;
using engine::Vec2;

// Empty claims no pixels as covered, for a painter that does not work it out.
PixelRect Painter::CoverOf(const Corners&, const Texture*, Corners, engine::Color) const { return {}; }

bool IsUpright(const Corners& corners) {
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = corners;
  return bottomLeft == Vec2(topLeft.x, bottomRight.y) && topRight == Vec2(bottomRight.x, topLeft.y) &&
         topLeft.x < bottomRight.x && topLeft.y < bottomRight.y;
}

PixelRect PixelsOf(Vec2 topLeft, Vec2 bottomRight) { return PixelRect::Rounded({topLeft, bottomRight}); }

Corners FromTopLeft(Corners points) {
  for (Vec2& point : points) point = {engine::Clamp01(point.x), engine::Clamp01(1 - point.y)};
  return points;
}

}  // namespace platform
