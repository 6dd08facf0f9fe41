#include "platform/render/Region.h"

#include <limits>
#include <numeric>

namespace platform {
namespace {

using engine::Vec2;
using engine::Vec2i;

/// Each rectangle costs a pass over the list, and a pass costs about as much as drawing this many pixels more.
constexpr long kSpareArea = 64 * 64;
constexpr std::size_t kMostRects = 8;

long Waste(const PixelRect& a, const PixelRect& b) { return (a | b).Area() - a.Area() - b.Area(); }

bool IsWorthMerging(const PixelRect& a, const PixelRect& b) { return a.Overlaps(b) || Waste(a, b) <= kSpareArea; }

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

void Region::Add(const PixelRect& rect) {
  if (rect.IsEmpty()) return;
  PixelRect added = rect;
  for (auto each = _rects.begin(); each != _rects.end();) {
    if (IsWorthMerging(added, *each)) {
      added = added | *each;
      _rects.erase(each);
      each = _rects.begin();  // what has grown may now reach one that was passed
    } else {
      ++each;
    }
  }
  _rects.push_back(added);
  if (_rects.size() > kMostRects) MergeClosestPair();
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
  Add(merged);
}

}  // namespace platform
