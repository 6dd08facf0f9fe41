#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/pictures/Pixels.h"
#include "platform/render/Raster.h"

namespace platform::raster {
namespace {

using engine::Color;
using engine::Corners;
using engine::Vec2;
using engine::Vec2i;

constexpr std::uint32_t kBelow = 0xFF'20'80'F0;

std::uint32_t Channel(std::uint32_t pixel, int shift) { return pixel >> shift & 0xFF; }

/// What blending one channel should give: the nearest whole step.
std::uint32_t Expected(std::uint32_t value, std::uint32_t tint, std::uint32_t alpha, std::uint32_t below) {
  const double tinted = std::round(value * tint / 255.0);
  return static_cast<std::uint32_t>(std::round((tinted * alpha + below * (255.0 - alpha)) / 255.0));
}

Owned<SDL_Surface> Filled(Vec2i size, std::uint32_t pixel) {
  Owned<SDL_Surface> surface = NewSurface(size);
  for (int y = 0; y < size.y; ++y) std::ranges::fill(RowOf(*surface, y), pixel);
  return surface;
}

// Pixels go four at a time where a row has room and one at a time at its end, so every alpha is tried at every place
// in a group of four, clear and solid ones among them, under each kind of tint.
TEST(RasterTest, EveryBlendedPixelIsTheNearestStepWhereverItFallsInARow) {
  constexpr int kWidth = 256 + 3;
  const Owned<SDL_Surface> picture = NewSurface({kWidth, 4});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t alpha = (x * 7 + y) % 256;
      RowOf(*picture, y)[x] = alpha << 24 | std::uint32_t(x % 251) << 16 | std::uint32_t(255 - x % 256) << 8 | 0x99;
    }
  }
  for (const Tint tint : {kUntinted, Tint{255, 255, 255, 128}, Tint{200, 90, 255, 230}}) {
    for (int start = 0; start < 4; ++start) {
      const Owned<SDL_Surface> target = Filled({kWidth + 4, 4}, kBelow);
      Blend(*target, {Vec2i(0), Vec2i(kWidth + 4, 4)}, *picture, {Vec2i(0), Vec2i(kWidth, 4)}, {start, 0}, tint);
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const std::uint32_t pixel = RowOf(*picture, y)[x];
          const std::uint32_t alpha = static_cast<std::uint32_t>(std::round((pixel >> 24) * tint[3] / 255.0));
          const std::uint32_t drawn = RowOf(*target, y)[x + start];
          ASSERT_EQ(Channel(drawn, 16), Expected(Channel(pixel, 16), tint[0], alpha, Channel(kBelow, 16)))
              << x << ", " << y << " from " << start;
          ASSERT_EQ(Channel(drawn, 8), Expected(Channel(pixel, 8), tint[1], alpha, Channel(kBelow, 8))) << x;
          ASSERT_EQ(Channel(drawn, 0), Expected(Channel(pixel, 0), tint[2], alpha, Channel(kBelow, 0))) << x;
          ASSERT_EQ(Channel(drawn, 24), 0xFFu) << x;
        }
      }
    }
  }
}

Corners Turned(Vec2 centre, Vec2 halfSize, float angle) {
  const Vec2 along(std::cos(angle), std::sin(angle));
  const Vec2 up(-along.y, along.x);
  const auto at = [&](float x, float y) { return centre + along * (x * halfSize.x) + up * (y * halfSize.y); };
  return {at(-1, -1), at(-1, 1), at(1, 1), at(1, -1)};
}

// Two half-clear shapes that meet along an edge leave no pixel of the edge out and blend none twice, so a turned
// picture drawn in pieces shows no seam, also where the edge runs through the centres of pixels. Cut by any clip, each
// draws the very pixels that it draws whole.
TEST(RasterTest, ShapesThatShareAnEdgeDrawEachPixelOnceAndAnyClipCutsThemCleanly) {
  constexpr Vec2i kSize{64, 64};
  constexpr Color kHalfWhite{1, 1, 1, 0.5f};
  constexpr std::uint32_t kBlack = 0xFF000000;
  constexpr std::uint32_t kHalf = 0xFF808080;
  const auto halves = [](const Corners& whole) {
    return std::array{Corners{whole[0], whole[1], whole[2], whole[2]}, Corners{whole[0], whole[2], whole[3], whole[3]}};
  };
  struct Case {
    Corners whole;
    PixelRect surelyInside;  ///< the pixels whose centres lie inside it, with a margin where it is turned
  };
  const std::array kCases{
      Case{Turned({31.3f, 32.6f}, {20.2f, 14.7f}, 0.6f), {{26, 28}, {37, 38}}},
      Case{engine::CornersOf({{10.5f, 50.5f}, {50.5f, 10.5f}}), {{11, 11}, {50, 50}}},
  };
  for (const Case& shape : kCases) {
    const auto draw = [&](SDL_Surface& target, const PixelRect& clip) {
      for (const Corners& half : halves(shape.whole))
        Blend(target, clip, {half, {kHalfWhite, kHalfWhite, kHalfWhite, kHalfWhite}}, nullptr);
    };
    const Owned<SDL_Surface> whole = Filled(kSize, kBlack);
    draw(*whole, {Vec2i(0), kSize});
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) {
        const std::uint32_t pixel = RowOf(*whole, y)[x];
        const bool isInside = shape.surelyInside.Contains({{x, y}, {x + 1, y + 1}});
        ASSERT_TRUE(pixel == kHalf || (pixel == kBlack && !isInside))
            << std::hex << pixel << std::dec << " at " << x << ", " << y;
      }
    }

    const Owned<SDL_Surface> inParts = Filled(kSize, kBlack);
    for (const PixelRect& part :
         {PixelRect{{0, 0}, {23, 64}}, PixelRect{{23, 0}, {64, 31}}, PixelRect{{23, 31}, {64, 64}}})
      draw(*inParts, part);
    for (int y = 0; y < kSize.y; ++y) ASSERT_TRUE(std::ranges::equal(RowOf(*whole, y), RowOf(*inParts, y))) << y;
  }
}

// The place of each texel in its colour, so that a pixel tells which texel it took.
Owned<SDL_Surface> Numbered(Vec2i size) {
  Owned<SDL_Surface> picture = NewSurface(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) RowOf(*picture, y)[x] = 0xFF000000 | std::uint32_t(y) << 12 | std::uint32_t(x);
  }
  return picture;
}

// A turned picture, magnified or shrunk, takes for each pixel whose centre it holds the texel under that centre, in
// runs of any length from any place in a row, and draws no other pixel. Those that lie within a hair of an edge, or of
// a texel's edge, may go either way.
TEST(RasterTest, ATurnedPictureTakesTheTexelUnderEachPixelsCentreAndAnyClipCutsItCleanly) {
  constexpr Vec2i kSize{96, 80};
  constexpr double kHair = 1e-3;
  struct Case {
    Vec2i pictureSize;
    Vec2 centre;
    Vec2 halfSize;
    float angle;
  };
  const std::array kCases{
      Case{{7, 5}, {47.3f, 40.1f}, {40.5f, 30.2f}, 0.3f},      // each texel over many pixels
      Case{{300, 260}, {50.0f, 38.5f}, {30.0f, 22.0f}, 2.2f},  // many texels in each pixel
      Case{{16, 16}, {20.7f, 60.2f}, {35.0f, 9.0f}, -0.05f},   // all but upright, reaching past the edges
      Case{{3, 40}, {60.0f, 20.0f}, {1.2f, 50.0f}, 1.1f},      // a sliver
  };
  for (const Case& test : kCases) {
    const Owned<SDL_Surface> picture = Numbered(test.pictureSize);
    const Corners corners = Turned(test.centre, test.halfSize, test.angle);
    const Corners points{Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)};
    const Shape shape{corners, {Color{1, 1, 1}, Color{1, 1, 1}, Color{1, 1, 1}, Color{1, 1, 1}}, points};
    const Owned<SDL_Surface> whole = Filled(kSize, kBelow);
    Blend(*whole, {Vec2i(0), kSize}, shape, picture.get());

    const glm::dvec2 origin(corners[0]);
    const glm::dvec2 along = glm::dvec2(corners[1]) - origin;
    const glm::dvec2 across = glm::dvec2(corners[3]) - origin;
    int checked = 0;
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) {
        const glm::dvec2 from = glm::dvec2(x + 0.5, y + 0.5) - origin;
        const double determinant = along.x * across.y - along.y * across.x;
        // Weights of the second and last corners, and how far the centre lies inside, in pixels.
        const double second = (from.x * across.y - from.y * across.x) / determinant;
        const double last = (along.x * from.y - along.y * from.x) / determinant;
        const double inside = std::min({second * glm::length(across), (1 - second) * glm::length(across),
                                        last * glm::length(along), (1 - last) * glm::length(along)});
        const std::uint32_t drawn = RowOf(*whole, y)[x];
        if (std::abs(inside) < kHair) continue;
        if (inside < 0) {
          ASSERT_EQ(drawn, kBelow) << x << ", " << y << " outside";
          continue;
        }
        const glm::dvec2 texel = glm::dvec2(last, 1 - second) * glm::dvec2(test.pictureSize);
        const glm::dvec2 nearestEdge = glm::abs(texel - glm::round(texel));
        if (std::min(nearestEdge.x, nearestEdge.y) < kHair) continue;
        ASSERT_EQ(drawn, RowOf(*picture, int(texel.y))[int(texel.x)])
            << x << ", " << y << " should show texel " << int(texel.x) << ", " << int(texel.y);
        ++checked;
      }
    }
    EXPECT_GT(checked, 10);

    const Owned<SDL_Surface> inParts = Filled(kSize, kBelow);
    for (int left = 0; left < kSize.x; left += 13) {
      for (int top = 0; top < kSize.y; top += 29)
        Blend(*inParts, {{left, top}, {left + 13, top + 29}}, shape, picture.get());
    }
    for (int y = 0; y < kSize.y; ++y) ASSERT_TRUE(std::ranges::equal(RowOf(*whole, y), RowOf(*inParts, y))) << y;

    // Copied from a picture below in the same pass, part by part, over pixels that must not show through.
    const Owned<SDL_Surface> below = Filled(kSize, kBelow);
    const Owned<SDL_Surface> copied = Filled(kSize, 0xFF'00'00'00);
    for (int left = 0; left < kSize.x; left += 17) {
      for (int top = 0; top < kSize.y; top += 23)
        CopyAndBlend(*copied, *below, {{left, top}, {left + 17, top + 23}}, shape, picture.get());
    }
    for (int y = 0; y < kSize.y; ++y) ASSERT_TRUE(std::ranges::equal(RowOf(*whole, y), RowOf(*copied, y))) << y;
  }
}

// Where a shape draws nothing, being flat, clear or elsewhere, copying it from below still copies the whole clip.
TEST(RasterTest, CopyingAShapeThatDrawsNothingFromBelowStillCopiesTheClip) {
  constexpr Vec2i kSize{20, 12};
  const Owned<SDL_Surface> below = Filled(kSize, kBelow);
  const Owned<SDL_Surface> picture = Numbered({4, 4});
  const Corners points{Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)};
  const Color clear{1, 1, 1, 0};
  const Color white{1, 1, 1};
  const std::array kShapes{
      Shape{Turned({10, 6}, {5, 3}, 0.4f), {clear, clear, clear, clear}, points},
      Shape{{Vec2(2, 2), Vec2(8, 2), Vec2(14, 2), Vec2(14, 2)}, {white, white, white, white}, points},
      Shape{Turned({40, 30}, {5, 3}, 0.4f), {white, white, white, white}, points},
  };
  for (const Shape& shape : kShapes) {
    const Owned<SDL_Surface> target = Filled(kSize, 0xFF'00'00'00);
    CopyAndBlend(*target, *below, {{3, 1}, {17, 11}}, shape, picture.get());
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) {
        const bool isInClip = x >= 3 && x < 17 && y >= 1 && y < 11;
        ASSERT_EQ(RowOf(*target, y)[x], isInClip ? kBelow : 0xFF'00'00'00) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace platform::raster
