#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define SNUGLOAD_EIGHTS 1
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
class FourBlender {
 public:
  explicit FourBlender(Tint tint) {
    const auto [r, g, b, a] = tint;
    _tints = _mm_set_epi16(a, r, g, b, a, r, g, b);  // in the order of a pixel's bytes in memory
  }

  /// Over the pixels at `under`, into those at `to`, which may be the same.
  [[gnu::always_inline]] void Over(std::uint32_t* to, const std::uint32_t* under, __m128i pixels) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_srli_epi32(pixels, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) {
      if (under != to)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_loadu_si128(reinterpret_cast<const __m128i*>(under)));
      return;
    }
    if constexpr (kKind == TintKind::kNone) {
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(255))) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), pixels);
        return;
      }
    }
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under));
    const __m128i low = BlendHalf(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(below, zero));
    const __m128i high = BlendHalf(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(below, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                     _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(kOpaque))));
  }

 private:
  [[gnu::always_inline]] __m128i BlendHalf(__m128i pixels, __m128i below) const {
    if constexpr (kKind != TintKind::kNone) pixels = Div255(_mm_mullo_epi16(pixels, _tints));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF);
    const __m128i full = _mm_set1_epi16(255);
    return Div255(_mm_add_epi16(_mm_mullo_epi16(pixels, alpha), _mm_mullo_epi16(below, _mm_sub_epi16(full, alpha))));
  }

  __m128i _tints;
};

template <TintKind kKind>
int BlendFours(std::uint32_t* to, const std::uint32_t* from, int count, Tint tint) {
  const FourBlender<kKind> blender(tint);
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    blender.Over(to + x, to + x, _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)));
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

  Vec2 origin() const { return _origin; }
  Vec2 along() const { return _along; }
  Vec2 across() const { return _across; }
  float inverse() const { return _inverse; }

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

/// The texel of a picture under each pixel's centre along a row of a shape. A texel's place is worked out from the
/// pixel's alone, as a linear function of its centre, so that where a row is cut never shows; and four at a time work
/// out the very values that one at a time does, operation for operation, so that where a group of four begins never
/// shows either. Its rounding moves a texel's edge by less than a thousandth of a texel.
class TexelFinder {
 public:
  TexelFinder(const Plane& plane, const engine::Corners& points, bool isTriangle, const SDL_Surface& picture)
      : _pixels(static_cast<const std::uint8_t*>(picture.pixels)), _pitch(picture.pitch) {
    const glm::dvec2 size(SizeOf(picture));
    const glm::dvec2 first = glm::dvec2(points[0]) * size;
    const glm::dvec2 toSecond = glm::dvec2(points[1] - points[0]) * size;
    const glm::dvec2 toLast = glm::dvec2((isTriangle ? points[2] : points[3]) - points[0]) * size;
    // The weights of the second and last corners grow by these for each pixel to the right and down.
    const double inverse = plane.inverse();
    const glm::dvec2 alongX = glm::dvec2(plane.across().y, -plane.along().y) * inverse;
    const glm::dvec2 alongY = glm::dvec2(-plane.across().x, plane.along().x) * inverse;
    _perX = toSecond * alongX.x + toLast * alongX.y;
    _perY = toSecond * alongY.x + toLast * alongY.y;
    _atOrigin = first - _perX * double(plane.origin().x) - _perY * double(plane.origin().y);
    _last = Vec2(SizeOf(picture) - 1);
    _stepX = Vec2(_perX);
    _canGather = picture.pitch % 4 == 0 && picture.pitch / 4 <= kMost16 && picture.h <= kMost16;
  }

  bool canTakeFours() const { return _canGather; }

  void StartRow(float centreY) { _row = Vec2(_atOrigin + _perY * double(centreY)); }

  [[gnu::always_inline]] std::uint32_t At(int x) const {
    const float centre = x + 0.5f;
    const int column = static_cast<int>(std::min(std::max(centre * _stepX.x + _row.x, 0.0f), _last.x));
    const int row = static_cast<int>(std::min(std::max(centre * _stepX.y + _row.y, 0.0f), _last.y));
    return *reinterpret_cast<const std::uint32_t*>(_pixels + std::ptrdiff_t{row} * _pitch + 4 * column);
  }

#if defined(__SSE2__)
  /// The texels of four pixels from `x` on, in their order, where it can take fours.
  [[gnu::always_inline]] __m128i FourAt(int x) const {
    const __m128 centres = _mm_add_ps(_mm_cvtepi32_ps(_mm_setr_epi32(x, x + 1, x + 2, x + 3)), _mm_set1_ps(0.5f));
    const auto texels = [&](float step, float start, float last) {
      const __m128 value = _mm_add_ps(_mm_mul_ps(centres, _mm_set1_ps(step)), _mm_set1_ps(start));
      return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(value, _mm_setzero_ps()), _mm_set1_ps(last)));
    };
    const __m128i columns = texels(_stepX.x, _row.x, _last.x);
    const __m128i rows = texels(_stepX.y, _row.y, _last.y);
    // Both fit in 16 bits, so one multiplication and addition gives each texel's place in the rows.
    const __m128i places = _mm_madd_epi16(_mm_or_si128(columns, _mm_slli_epi32(rows, 16)),
                                          _mm_set1_epi32(static_cast<int>((_pitch / 4) << 16 | 1)));
    alignas(16) std::array<int, 4> at{};
    _mm_store_si128(reinterpret_cast<__m128i*>(at.data()), places);
    const auto* const texels32 = reinterpret_cast<const int*>(_pixels);
    return _mm_setr_epi32(texels32[at[0]], texels32[at[1]], texels32[at[2]], texels32[at[3]]);
  }
#endif

#if defined(SNUGLOAD_EIGHTS)
  /// The same for eight pixels, where the processor has the wider operations.
  [[gnu::target("avx2"), gnu::always_inline]] inline __m256i EightAt(int x) const {
    const __m256 centres = _mm256_add_ps(
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
        _mm256_set1_ps(0.5f));
    const __m256i columns = EightTexels(centres, _stepX.x, _row.x, _last.x);
    const __m256i rows = EightTexels(centres, _stepX.y, _row.y, _last.y);
    const __m256i places = _mm256_madd_epi16(_mm256_or_si256(columns, _mm256_slli_epi32(rows, 16)),
                                             _mm256_set1_epi32(static_cast<int>((_pitch / 4) << 16 | 1)));
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(_pixels), places, 4);
  }
#endif

 private:
  static constexpr int kMost16 = 0x7FFF;
#if defined(SNUGLOAD_EIGHTS)
  [[gnu::target("avx2"), gnu::always_inline]] static inline __m256i EightTexels(__m256 centres, float step, float start,
                                                                                float last) {
    const __m256 value = _mm256_add_ps(_mm256_mul_ps(centres, _mm256_set1_ps(step)), _mm256_set1_ps(start));
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(value, _mm256_setzero_ps()), _mm256_set1_ps(last)));
  }
#endif

  const std::uint8_t* _pixels;
  int _pitch;
  glm::dvec2 _perX{0};
  glm::dvec2 _perY{0};
  glm::dvec2 _atOrigin{0};
  Vec2 _stepX{0};
  Vec2 _last{0};
  Vec2 _row{0};
  bool _canGather = false;
};

#if defined(SNUGLOAD_EIGHTS)
bool HasEights() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

[[gnu::target("avx2")]] __m256i Div255(__m256i lanes) {
  lanes = _mm256_add_epi16(lanes, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(lanes, _mm256_srli_epi16(lanes, 8)), 8);
}

/// As `FourBlender`, eight at a time, to the very same values.
template <TintKind kKind>
class EightBlender {
 public:
  [[gnu::target("avx2")]] explicit EightBlender(Tint tint) {
    const auto [r, g, b, a] = tint;
    _tints = _mm256_set_epi16(a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
  }

  [[gnu::target("avx2"), gnu::always_inline]] inline void Over(std::uint32_t* to, const std::uint32_t* under,
                                                               __m256i pixels) const {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphas = _mm256_srli_epi32(pixels, 24);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, zero)) == -1) {
      if (under != to) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under)));
      }
      return;
    }
    if constexpr (kKind == TintKind::kNone) {
      if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, _mm256_set1_epi32(255))) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), pixels);
        return;
      }
    }
    const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under));
    const __m256i low = BlendHalf(_mm256_unpacklo_epi8(pixels, zero), _mm256_unpacklo_epi8(below, zero));
    const __m256i high = BlendHalf(_mm256_unpackhi_epi8(pixels, zero), _mm256_unpackhi_epi8(below, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                        _mm256_or_si256(_mm256_packus_epi16(low, high), _mm256_set1_epi32(static_cast<int>(kOpaque))));
  }

 private:
  [[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendHalf(__m256i pixels, __m256i below) const {
    if constexpr (kKind != TintKind::kNone) pixels = Div255(_mm256_mullo_epi16(pixels, _tints));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, 0xFF), 0xFF);
    const __m256i full = _mm256_set1_epi16(255);
    return Div255(
        _mm256_add_epi16(_mm256_mullo_epi16(pixels, alpha), _mm256_mullo_epi16(below, _mm256_sub_epi16(full, alpha))));
  }

  __m256i _tints;
};

/// Blends from `from` on, eight at a time, and gives where it stopped.
template <TintKind kKind>
[[gnu::target("avx2")]] int BlendEights(std::uint32_t* row, const std::uint32_t* under, int from, int to,
                                        const TexelFinder& texels, Tint tint) {
  const EightBlender<kKind> blender(tint);
  int x = from;
  for (; x + 8 <= to; x += 8) blender.Over(row + x, under + x, texels.EightAt(x));
  return x;
}
#endif

/// Blends the texels of a run of pixels of a row, tinted, over the pixels of `under`, which may be the row itself.
template <TintKind kKind>
void BlendRun(std::uint32_t* row, const std::uint32_t* under, int from, int to, const TexelFinder& texels, Tint tint) {
  int x = from;
#if defined(SNUGLOAD_EIGHTS)
  if (texels.canTakeFours() && HasEights()) x = BlendEights<kKind>(row, under, x, to, texels, tint);
#endif
#if defined(__SSE2__)
  const FourBlender<kKind> blender(tint);
  if (texels.canTakeFours()) {
    for (; x + 4 <= to; x += 4) blender.Over(row + x, under + x, texels.FourAt(x));
  }
#endif
  for (; x < to; ++x) row[x] = Over(Tinted<kKind>(texels.At(x), tint), under[x]);
}

/// Copies the pixels of a row from `from` up to `to`, unless they are the row's own.
void CopyRun(std::uint32_t* row, const std::uint32_t* under, int from, int to) {
  if (under != row && from < to) std::copy(under + from, under + to, row + from);
}

/// Blends the shape over the target's own pixels, or, given `below`, over those of `below`, copying every pixel of the
/// clip from there first, in the same pass.
void BlendShape(SDL_Surface& target, const PixelRect& clip, const Shape& shape, const SDL_Surface* picture,
                const SDL_Surface* below) {
  const PixelRect inside = clip & BoundsOf(target);
  // The rows, or the parts of a row, that the shape leaves as they lie below.
  const auto copyRows = [&](int from, int to) {
    if (!below) return;
    for (int y = std::max(from, inside.min.y); y < std::min(to, inside.max.y); ++y)
      CopyRun(RowOf(target, y).data(), RowOf(*below, y).data(), inside.min.x, inside.max.x);
  };
  const engine::Corners& corners = shape.corners;
  const bool isTriangle = corners[2] == corners[3];
  const std::size_t count = isTriangle ? 3 : 4;
  const Plane plane(corners, isTriangle);
  const bool isUniform = IsUniform(shape.colors);
  const Tint uniform = TintOf(shape.colors[0]);
  const PixelRect drawn = PixelRect::Around(corners) & inside;
  if (plane.IsFlat() || (isUniform && uniform[3] == 0) || drawn.IsEmpty()) return copyRows(inside.min.y, inside.max.y);

  float area = 0;
  for (std::size_t i = 0; i < count; ++i) area += Cross(corners[i], corners[(i + 1) % count]);
  std::array<Edge, 4> edges{};
  for (std::size_t i = 0; i < count; ++i) edges[i] = Edge::Between(corners[i], corners[(i + 1) % count], area < 0);

  const std::uint32_t pixelUniform = PixelOf(uniform);
  const TintKind kind = KindOf(uniform);
  std::optional<TexelFinder> texels;
  if (picture) texels.emplace(plane, shape.points, isTriangle, *picture);

  copyRows(inside.min.y, drawn.min.y);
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
    // Along a row each edge's test changes its answer once at most, so the centres that the shape holds make one run:
    // only its ends are tested.
    const auto holds = [&](int x) {
      const float centreX = x + 0.5f;
      for (std::size_t i = 0; i < count; ++i) {
        if (!edges[i].Holds(centreX, rowParts[i])) return false;
      }
      return true;
    };
    int begin = from < to ? static_cast<int>(from) : drawn.min.x;
    int end = from < to ? static_cast<int>(std::ceil(to)) : begin;
    while (begin < end && !holds(begin)) ++begin;
    while (end > begin && !holds(end - 1)) --end;
    std::uint32_t* row = RowOf(target, y).data();
    const std::uint32_t* under = below ? RowOf(*below, y).data() : row;
    if (begin == end) {
      CopyRun(row, under, inside.min.x, inside.max.x);
      continue;
    }
    CopyRun(row, under, inside.min.x, begin);
    CopyRun(row, under, end, inside.max.x);
    if (texels) texels->StartRow(centreY);
    if (!isUniform) {
      for (int x = begin; x < end; ++x) {
        const Vec2 weights = plane.WeightsAt({x + 0.5f, centreY});
        const auto& [c0, c1, c2, c3] = shape.colors;
        const Tint tint = TintOf(Between(c0, c1, isTriangle ? c2 : c3, weights));
        if (!texels) {
          row[x] = Over(PixelOf(tint), under[x]);
          continue;
        }
        row[x] = Over(Tinted<TintKind::kFull>(texels->At(x), tint), under[x]);
      }
    } else if (!texels) {
      for (int x = begin; x < end; ++x) row[x] = Over(pixelUniform, under[x]);
    } else {
      switch (kind) {
        case TintKind::kNone: BlendRun<TintKind::kNone>(row, under, begin, end, *texels, uniform); break;
        case TintKind::kAlpha: BlendRun<TintKind::kAlpha>(row, under, begin, end, *texels, uniform); break;
        case TintKind::kFull: BlendRun<TintKind::kFull>(row, under, begin, end, *texels, uniform); break;
      }
    }
  }
  copyRows(drawn.max.y, inside.max.y);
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
  BlendShape(target, clip, shape, picture, nullptr);
}

void CopyAndBlend(SDL_Surface& target, const SDL_Surface& below, const PixelRect& clip, const Shape& shape,
                  const SDL_Surface* picture) {
  BlendShape(target, clip & BoundsOf(below), shape, picture, &below);
}

}  // namespace platform::raster
