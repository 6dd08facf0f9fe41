#include "platform/render/QuadPairing.h"

#include <cstring>

namespace platform {
namespace {

using engine::Quad;

static_assert(sizeof(Quad) == 2 * sizeof(engine::Corners) + sizeof(engine::Color) + sizeof(const engine::Sprite*) +
                                  sizeof(float) + sizeof(engine::Glyph) + sizeof(engine::Rect) + sizeof(int),
              "a quad has no padding, whose bytes would be compared unset");

/// Whether they draw the same. Comparing the bytes takes a fraction of the time of comparing field by field, where
/// most quads are equal, and differs only for zeros of both signs, which draw alike but are then drawn again, and for
/// a coordinate that is not a number, whose quad draws as it did.
bool IsSame(const Quad& one, const Quad& other) { return std::memcmp(&one, &other, sizeof(Quad)) == 0; }

/// How far ahead a pair is looked for after a difference. Beyond it, the lists are taken to differ quad by quad.
constexpr std::size_t kLookAhead = 64;

struct Skip {
  std::size_t earlier;
  std::size_t later;
};

/// How many quads to leave unpaired in each list, so that the next pair comes as soon as it can: some were removed,
/// some added, or one changed in place.
Skip ToNextPair(std::span<const Quad> earlier, std::span<const Quad> later) {
  for (std::size_t skip = 1; skip <= kLookAhead; ++skip) {
    if (skip < earlier.size() && IsSame(earlier[skip], later[0])) return {skip, 0};
    if (skip < later.size() && IsSame(earlier[0], later[skip])) return {0, skip};
  }
  return {1, 1};
}

}  // namespace

void QuadPairing::Find(std::span<const Quad> earlier, std::span<const Quad> later) {
  _laterOf.assign(earlier.size(), kNone);
  _earlierOf.assign(later.size(), kNone);
  for (std::size_t i = 0, j = 0; i < earlier.size() && j < later.size();) {
    if (IsSame(earlier[i], later[j])) {
      _laterOf[i] = static_cast<int>(j);
      _earlierOf[j] = static_cast<int>(i);
      ++i;
      ++j;
    } else {
      const Skip skip = ToNextPair(earlier.subspan(i), later.subspan(j));
      i += skip.earlier;
      j += skip.later;
    }
  }
}

}  // namespace platform
