#pragma once

#include <functional>
#include <string>

#include "engine/Fwd.h"
#include "engine/base/Math.h"

namespace engine {

/// A picture as the engine knows it. The platform holds the pixels.
struct Sprite {
  std::string name;
  Vec2 size{0};   ///< the native size, in canvas units
  Vec4 slice{0};  ///< the left, bottom, right and top borders that do not stretch
  /// The alpha at a point from (0, 0), bottom left, to (1, 1). Empty when the pixels cannot be read.
  std::function<float(Vec2)> alphaAt = {};
  /// Whether a large copy is worth keeping once drawn. One that is shown a while and never again is not: kept, it would
  /// push out those that come back.
  bool isWorthKeeping = true;
};

}  // namespace engine
