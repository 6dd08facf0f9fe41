#pragma once

#include <span>
#include <vector>

#include "engine/draw/Quad.h"

namespace platform {

/// Whole pixels of a window, from its top left: `min` is inside, `max` is not.
struct PixelRect {
  engine::Vec2i min{0};
  engine::Vec2i max{0};

  /// With the edges rounded as drawing rounds them, so that neighbours meet without a seam.
  static PixelRect Rounded(const engine::Rect& rect);
  /// Every pixel that drawing these corners may touch.
  static PixelRect Around(const engine::Corners& corners);

  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  long Area() const { return IsEmpty() ? 0 : long{max.x - min.x} * (max.y - min.y); }
  bool Overlaps(const PixelRect& other) const { return !(*this & other).IsEmpty(); }
  bool Contains(const PixelRect& other) const { return (*this & other) == other; }

  PixelRect operator&(const PixelRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  /// The least that holds both.
  PixelRect operator|(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

/// What a frame has to draw again: a few rectangles that do not overlap. What overlaps is kept as its union, and what
/// lies close is merged into the box around it, since drawing a little more costs less than going over the list once
/// more.
class Region final {
 public:
  /// Enough for what is left around a few opaque panels, each cut out of a change that covers the window.
  static constexpr std::size_t kMostRects = 16;

  void Add(const PixelRect& rect);
  void Clear() { _rects.clear(); }

  bool IsEmpty() const { return _rects.empty(); }
  long Area() const;
  std::span<const PixelRect> rects() const { return _rects; }

 private:
  /// One that overlaps none.
  void Place(const PixelRect& rect);
  /// Takes the rectangles that `picks(rect, each)` chooses out of the region and into the rectangle, until it chooses
  /// none, and gives what the rectangle has grown to.
  template <class Picks>
  PixelRect TakeIn(PixelRect rect, const Picks& picks);
  bool OverlapsAnyBut(const PixelRect& rect, const PixelRect& but) const;
  void MergeClosestPair();

  std::vector<PixelRect> _rects;
};

}  // namespace platform
