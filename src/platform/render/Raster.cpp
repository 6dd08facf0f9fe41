#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/pictures/Pixels.h"

namespace platform::raster {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec2i;

constexpr std::uint32_t kOpaque = 0xFF000000;

PixelRect BoundsOf(const SDL_Surface& surface) { return {Vec2i(0), SizeOf(surface)}; }

/// `value` / 255, rounded, for a value up to 255 * 255.
constexpr std::uint32_t Div255(std::uint32_t value) {
  value += 128;
  return (value + (value >> 8)) >> 8;
}

// A pixel's colour spread over 64 bits, blue, red and green in 16 bits each, so that one multiplication scales all
// three without carrying from one into the next.
constexpr std::uint64_t kLanes = 0x0000'00FF'00FF'00FF;

constexpr std::uint64_t Spread(std::uint32_t pixel) {
  return (pixel & 0x00FF00FFu) | (std::uint64_t{pixel & 0x0000FF00u} << 24);
}

constexpr std::uint32_t Gather(std::uint64_t lanes) {
  return static_cast<std::uint32_t>(lanes & 0x00FF00FFu) | (static_cast<std::uint32_t>(lanes >> 24) & 0x0000FF00u);
}

/// `Div255` of each lane.
constexpr std::uint64_t Div255Lanes(std::uint64_t lanes) {
  lanes += 0x0000'0080'0080'0080;
  return ((lanes + ((lanes >> 8) & kLanes)) >> 8) & kLanes;
}

/// A colour of `alpha`, given spread and multiplied by it, over an opaque pixel.
std::uint32_t Mix(std::uint64_t spreadTimesAlpha, std::uint32_t alpha, std::uint32_t below) {
  return kOpaque | Gather(Div255Lanes(spreadTimesAlpha + Spread(below) * (255 - alpha)));
}

[[gnu::always_inline]] inline std::uint32_t Over(std::uint32_t pixel, std::uint32_t below) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 255) return pixel;
  if (alpha == 0) return below;
  return Mix(Spread(pixel) * alpha, alpha, below);
}

std::uint32_t PixelOf(Tint color) {
  const auto [r, g, b, a] = color;
  return std::uint32_t{a} << 24 | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
}

/// Most pictures are drawn untinted, or only faded, and are spared the multiplications that they would not change.
enum class TintKind { kNone, kAlpha, kFull };

TintKind KindOf(Tint tint) {
  if (tint == kUntinted) return TintKind::kNone;
  return tint[0] == 255 && tint[1] == 255 && tint[2] == 255 ? TintKind::kAlpha : TintKind::kFull;
}

template <TintKind kKind>
[[gnu::always_inline]] inline std::uint32_t Tinted(std::uint32_t pixel, Tint tint) {
  if constexpr (kKind == TintKind::kNone) {
    return pixel;
  } else {
    const std::uint32_t alpha = Div255((pixel >> 24) * tint[3]) << 24;
    if constexpr (kKind == TintKind::kAlpha) {
      return alpha | (pixel & 0x00FFFFFFu);
    } else {
      const std::uint32_t r = Div255((pixel >> 16 & 0xFF) * tint[0]);
      const std::uint32_t g = Div255((pixel >> 8 & 0xFF) * tint[1]);
      const std::uint32_t b = Div255((pixel & 0xFF) * tint[2]);
      return alpha | r << 16 | g << 8 | b;
    }
  }
}

#if defined(__SSE2__)
/// `Div255` of each 16-bit lane.
__m128i Div255(__m128i lanes) {
  lanes = _mm_add_epi16(lanes, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), 8);
}

/// Four pixels at a time, to the very values that one at a time gives. A group all clear or all solid, as most of a
/// picture's margins and inside are, is passed over or copied.
template <TintKind kKind>
int BlendFours(std::uint32_t* to, const std::uint32_t* from, int count, Tint tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  const auto [r, g, b, a] = tint;
  const __m128i tints = _mm_set_epi16(a, r, g, b, a, r, g, b);  // in the order of a pixel's bytes in memory
  const auto blendHalf = [&](__m128i pixels, __m128i below) {
    if constexpr (kKind != TintKind::kNone) pixels = Div255(_mm_mullo_epi16(pixels, tints));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF);
    return Div255(_mm_add_epi16(_mm_mullo_epi16(pixels, alpha), _mm_mullo_epi16(below, _mm_sub_epi16(full, alpha))));
  };
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    const __m128i alphas = _mm_srli_epi32(pixels, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) continue;
    if constexpr (kKind == TintKind::kNone) {
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(255))) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), pixels);
        continue;
      }
    }
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
    const __m128i low = blendHalf(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(below, zero));
    const __m128i high = blendHalf(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(below, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
  return x;
}
#else
template <TintKind>
int BlendFours(std::uint32_t*, const std::uint32_t*, int, Tint) {
  return 0;
}
#endif

template <TintKind kKind>
void BlendRows(SDL_Surface& target, const PixelRect& drawn, const SDL_Surface& picture, Vec2i offset, Tint tint) {
  const int width = drawn.max.x - drawn.min.x;
  for (int y = drawn.min.y; y < drawn.max.y; ++y) {
    std::uint32_t* to = RowOf(target, y).data() + drawn.min.x;
    const std::uint32_t* from = RowOf(picture, y + offset.y).data() + drawn.min.x + offset.x;
    for (int x = BlendFours<kKind>(to, from, width, tint); x < width; ++x)
      to[x] = Over(Tinted<kKind>(from[x], tint), to[x]);
  }
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Where a line through two corners lies from a pixel's centre, as a*x + b*y + c: more than 0 inside the shape.
struct Edge {
  float a, b, c;
  /// A centre on the line is inside on one side of it only, the same for either shape that shares it.
  bool owns;

  // Worked out from the corners in one order, whichever way round the shape goes, so that two shapes that share the
  // edge get values that are exactly the negatives of each other.
  static Edge Between(Vec2 from, Vec2 to, bool isClockwise) {
    const bool isSwapped = std::pair(from.y, from.x) > std::pair(to.y, to.x);
    if (isSwapped) std::swap(from, to);
    Edge edge{from.y - to.y, to.x - from.x, 0, false};
    edge.c = -(edge.a * from.x + edge.b * from.y);
    if (isSwapped != isClockwise) edge = {-edge.a, -edge.b, -edge.c, false};
    edge.owns = edge.a > 0 || (edge.a == 0 && edge.b > 0);
    return edge;
  }

  bool Holds(float x, float rowPart) const {
    const float value = a * x + rowPart;
    return value > 0 || (value == 0 && owns);
  }
};

/// What changes linearly over the shape, as it does over a parallelogram: given at its first, second and last corners.
class Plane {
 public:
  Plane(const engine::Corners& corners, bool isTriangle) {
    _origin = corners[0];
    _along = corners[1] - corners[0];
    _across = (isTriangle ? corners[2] : corners[3]) - corners[0];
    const float determinant = Cross(_along, _across);
    _isFlat = !(std::abs(determinant) > 0) || !std::isfinite(determinant);
    _inverse = 1 / determinant;
  }

  bool IsFlat() const { return _isFlat; }

  /// The weights of the second and last corners at a point.
  Vec2 WeightsAt(Vec2 point) const {
    const Vec2 from = point - _origin;
    return Vec2(Cross(from, _across), Cross(_along, from)) * _inverse;
  }

 private:
  Vec2 _origin{0};
  Vec2 _along{0};
  Vec2 _across{0};
  float _inverse = 0;
  bool _isFlat = true;
};

template <class T>
T Between(const T& first, const T& second, const T& last, Vec2 weights) {
  return first + (second - first) * weights.x + (last - first) * weights.y;
}

Color Between(const Color& first, const Color& second, const Color& last, Vec2 weights) {
  const auto channel = [&](float Color::*part) {
    return first.*part + (second.*part - first.*part) * weights.x + (last.*part - first.*part) * weights.y;
  };
  return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

}  // namespace

Tint TintOf(Color color) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(engine::Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool IsUniform(const std::array<Color, 4>& colors) {
  return std::ranges::all_of(colors, [&](const Color& color) { return TintOf(color) == TintOf(colors[0]); });
}

void Copy(SDL_Surface& target, const SDL_Surface& source, const PixelRect& rect) {
  const PixelRect copied = rect & BoundsOf(target) & BoundsOf(source);
  for (int y = copied.min.y; y < copied.max.y; ++y) {
    const auto from = RowOf(source, y).subspan(copied.min.x, copied.max.x - copied.min.x);
    std::ranges::copy(from, RowOf(target, y).begin() + copied.min.x);
  }
}

void Cover(SDL_Surface& target, const PixelRect& rect, Tint color) {
  const PixelRect covered = rect & BoundsOf(target);
  const std::uint32_t pixel = PixelOf(color) | kOpaque;
  for (int y = covered.min.y; y < covered.max.y; ++y) {
    std::ranges::fill(RowOf(target, y).subspan(covered.min.x, covered.max.x - covered.min.x), pixel);
  }
}

void Blend(SDL_Surface& target, const PixelRect& rect, Tint color) {
  const std::uint32_t alpha = color[3];
  if (alpha == 255) return Cover(target, rect, color);
  if (alpha == 0) return;
  const PixelRect blended = rect & BoundsOf(target);
  const std::uint64_t spread = Spread(PixelOf(color)) * alpha;
  for (int y = blended.min.y; y < blended.max.y; ++y) {
    for (std::uint32_t& pixel : RowOf(target, y).subspan(blended.min.x, blended.max.x - blended.min.x))
      pixel = Mix(spread, alpha, pixel);
  }
}

void Blend(SDL_Surface& target, const PixelRect& clip, const SDL_Surface& picture, const PixelRect& part, Vec2i at,
           Tint tint) {
  if (tint[3] == 0) return;
  const PixelRect inside = part & BoundsOf(picture);
  const Vec2i origin = at + inside.min - part.min;
  const PixelRect drawn = PixelRect{origin, origin + inside.max - inside.min} & clip & BoundsOf(target);
  if (drawn.IsEmpty()) return;
  const Vec2i offset = inside.min - origin;
  switch (KindOf(tint)) {
    case TintKind::kNone: return BlendRows<TintKind::kNone>(target, drawn, picture, offset, tint);
    case TintKind::kAlpha: return BlendRows<TintKind::kAlpha>(target, drawn, picture, offset, tint);
    case TintKind::kFull: return BlendRows<TintKind::kFull>(target, drawn, picture, offset, tint);
  }
}

void Blend(SDL_Surface& target, const PixelRect& clip, const Shape& shape, const SDL_Surface* picture) {
  const engine::Corners& corners = shape.corners;
  const bool isTriangle = corners[2] == corners[3];
  const std::size_t count = isTriangle ? 3 : 4;
  const Plane plane(corners, isTriangle);
  if (plane.IsFlat()) return;

  float area = 0;
  for (std::size_t i = 0; i < count; ++i) area += Cross(corners[i], corners[(i + 1) % count]);
  std::array<Edge, 4> edges{};
  for (std::size_t i = 0; i < count; ++i) edges[i] = Edge::Between(corners[i], corners[(i + 1) % count], area < 0);

  const PixelRect drawn = PixelRect::Around(corners) & clip & BoundsOf(target);
  const bool isUniform = IsUniform(shape.colors);
  const Tint uniform = TintOf(shape.colors[0]);
  const Vec2 pictureSize = picture ? Vec2(SizeOf(*picture)) : Vec2(0);
  const Vec2i lastTexel = picture ? SizeOf(*picture) - 1 : Vec2i(0);

  for (int y = drawn.min.y; y < drawn.max.y; ++y) {
    const float centreY = y + 0.5f;
    // Only where every edge may hold the centre is worth testing.
    float from = drawn.min.x;
    float to = drawn.max.x;
    std::array<float, 4> rowParts{};
    for (std::size_t i = 0; i < count; ++i) {
      const Edge& edge = edges[i];
      rowParts[i] = edge.b * centreY + edge.c;
      if (edge.a > 0) from = std::max(from, -rowParts[i] / edge.a - 1.5f);
      if (edge.a < 0) to = std::min(to, -rowParts[i] / edge.a + 1.5f);
    }
    if (!(from < to)) continue;
    std::uint32_t* row = RowOf(target, y).data();
    for (int x = static_cast<int>(from); x < static_cast<int>(std::ceil(to)); ++x) {
      const float centreX = x + 0.5f;
      bool isInside = true;
      for (std::size_t i = 0; i < count; ++i) isInside = isInside && edges[i].Holds(centreX, rowParts[i]);
      if (!isInside) continue;
      const Vec2 weights = plane.WeightsAt({centreX, centreY});
      const auto& [c0, c1, c2, c3] = shape.colors;
      const Tint tint = isUniform ? uniform : TintOf(Between(c0, c1, isTriangle ? c2 : c3, weights));
      if (!picture) {
        row[x] = Over(PixelOf(tint), row[x]);
        continue;
      }
      const auto& [p0, p1, p2, p3] = shape.points;
      const Vec2 point = Between(p0, p1, isTriangle ? p2 : p3, weights) * pictureSize;
      const Vec2i texel = glm::clamp(Vec2i(glm::floor(point)), Vec2i(0), lastTexel);
      row[x] = Over(Tinted<TintKind::kFull>(RowOf(*picture, texel.y)[texel.x], tint), row[x]);
    }
  }
}

}  // namespace platform::raster
