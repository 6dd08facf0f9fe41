#pragma once

#include <array>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// Bottom left, top left, top right, bottom right.
using Corners = std::array<Vec2, 4>;

constexpr Corners CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

inline constexpr Rect kWholeSprite{Vec2(0), Vec2(1)};
inline constexpr Rect kScreenRect{Vec2(0), kScreenSize};

struct Glyph {
  char32_t character = 0;
  /// Above 0, the character's outline of this width is meant. A fraction of the font size.
  float outline = 0;

  bool operator==(const Glyph&) const = default;
};

/// The one thing that a platform has to draw: part of a sprite, a glyph, or else a plain colour. A triangle repeats its
/// last corner. A glyph's corners are those of a square as large as the font size that stands on the pen position.
struct Quad {
  Corners corners{};
  Color color;
  const Sprite* sprite = nullptr;
  /// Where each corner lies on the sprite, from (0, 0), bottom left, to (1, 1).
  Corners spritePoints = CornersOf(kWholeSprite);
  /// World units per unit of the sprite, which tells how fine a copy of it is needed.
  float spriteScale = 1;
  Glyph glyph;
  Rect clip = kScreenRect;
  int sortingOrder = 0;

  bool operator==(const Quad&) const = default;
};

}  // namespace engine
