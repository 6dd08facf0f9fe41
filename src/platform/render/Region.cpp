#include "platform/render/Region.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace platform {
namespace {

using engine::Vec2;
using engine::Vec2i;

/// Each rectangle costs a pass over the list, and a pass costs about as much as drawing this many pixels more.
constexpr long kSpareArea = 64 * 64;

long Waste(const PixelRect& a, const PixelRect& b) { return (a | b).Area() - a.Area() - b.Area(); }

/// What of `rect` lies outside `hole`, in at most four pieces: whole rows above and below it, and beside it in its
/// rows.
std::vector<PixelRect> Without(const PixelRect& rect, const PixelRect& hole) {
  const PixelRect cut = rect & hole;
  std::vector<PixelRect> pieces{{rect.min, {rect.max.x, cut.min.y}},
                                {{rect.min.x, cut.max.y}, rect.max},
                                {{rect.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                                {{cut.max.x, cut.min.y}, {rect.max.x, cut.max.y}}};
  std::erase_if(pieces, &PixelRect::IsEmpty);
  return pieces;
}

}  // namespace

PixelRect PixelRect::Rounded(const engine::Rect& rect) {
  return {Vec2i(glm::round(rect.min)), Vec2i(glm::round(rect.max))};
}

// Rounding a corner may move an edge by a pixel, either way, so one more is taken on each side.
PixelRect PixelRect::Around(const engine::Corners& corners) {
  Vec2 least = corners[0];
  Vec2 most = corners[0];
  for (const Vec2 corner : corners) {
    least = glm::min(least, corner);
    most = glm::max(most, corner);
  }
  // Stray values far off the window are cut down to a size that the sums of whole numbers still hold.
  constexpr float kFar = 1 << 24;
  return {Vec2i(glm::clamp(glm::floor(least), -kFar, kFar)) - 1, Vec2i(glm::clamp(glm::ceil(most), -kFar, kFar)) + 1};
}

PixelRect PixelRect::operator|(const PixelRect& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

// What the region holds already is cut out of the rectangle, so that two that overlap add only what they do not share:
// a moving picture's old place and its new one, or a hand and the box that it carries, are drawn as their union and
// not as the box around them.
void Region::Add(const PixelRect& rect) {
  if (rect.IsEmpty()) return;
  const auto overlapped = std::ranges::find_if(_rects, [&](const PixelRect& each) { return each.Overlaps(rect); });
  if (overlapped == _rects.end()) {
    Place(rect);
  } else {
    // Each piece is cut again, as placing one may have merged what lies under the next.
    for (const PixelRect& piece : Without(rect, *overlapped)) Add(piece);
  }
  if (_rects.size() > kMostRects) MergeClosestPair();
}

// A neighbour is taken in while the two cost little more to draw together, and the box around them overlaps no
// other, so that no pixel is drawn twice.
void Region::Place(const PixelRect& rect) {
  _rects.push_back(TakeIn(rect, [this](const PixelRect& grown, const PixelRect& each) {
    return Waste(grown, each) <= kSpareArea && !OverlapsAnyBut(grown | each, each);
  }));
}

template <class Picks>
PixelRect Region::TakeIn(PixelRect rect, const Picks& picks) {
  for (auto each = _rects.begin(); each != _rects.end();) {
    if (picks(rect, *each)) {
      rect = rect | *each;
      _rects.erase(each);
      each = _rects.begin();  // what has grown may now reach one that was passed
    } else {
      ++each;
    }
  }
  return rect;
}

bool Region::OverlapsAnyBut(const PixelRect& rect, const PixelRect& but) const {
  return std::ranges::any_of(_rects, [&](const PixelRect& each) { return each != but && each.Overlaps(rect); });
}

long Region::Area() const {
  return std::accumulate(_rects.begin(), _rects.end(), 0L,
                         [](long sum, const PixelRect& rect) { return sum + rect.Area(); });
}

void Region::MergeClosestPair() {
  std::pair<std::size_t, std::size_t> closest;
  long least = std::numeric_limits<long>::max();
  for (std::size_t a = 0; a < _rects.size(); ++a) {
    for (std::size_t b = a + 1; b < _rects.size(); ++b) {
      if (const long waste = Waste(_rects[a], _rects[b]); waste < least) {
        least = waste;
        closest = {a, b};
      }
    }
  }
  const PixelRect merged = _rects[closest.first] | _rects[closest.second];
  _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(closest.second));
  _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(closest.first));
  // Whatever the box around the two overlaps goes into it, so that there are fewer rectangles after, and none overlap.
  _rects.push_back(TakeIn(merged, [](const PixelRect& grown, const PixelRect& each) { return each.Overlaps(grown); }));
}

}  // namespace platform
