/*
 * Checks drawn frames by their pixels, and the caches apart from any scene. The scene tests add
 * areas, let the runtime fill a draw list and turn it into a Snapshot, whose colours they read.
 * Later areas are drawn over earlier ones, so a background goes in first. Positions on the canvas
 * count from its centre with y upwards, pixels from the top left with y downwards, and at the
 * quarter size a pixel spans four canvas units. In the cache tests, EndFrame is what moves time on
 * and lets values be dropped.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Text.h"
#include "engine/draw/DrawList.h"
#include "platform/data/GameData.h"
#include "platform/pictures/Pixels.h"
#include "platform/render/FrameCache.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/PixelPainter.h"
#include "platform/render/Snapshot.h"
#include "support/HeadlessGame.h"

namespace platform {
namespace {

using namespace engine;
using support::Data;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Vec2i kQuarterSize{270, 480};

class RendererTest : public testing::Test, protected support::TestHost {
 protected:
  static SceneObject& AddArea(Vec2 size, SceneObject& parent = SceneRoot()) {
    return parent.AddChild("Area").transform().SetSizeDelta(size).object();
  }

  Snapshot Render(Vec2i size = kQuarterSize) {
    DrawList list;
    runtime.Draw(list);
    return {list, Data(), size};
  }

  /// Around the pixels of that colour, in a picture of the quarter size.
  static Rect BoundsOf(Color color, const Snapshot& snapshot) {
    // Starts inside out, so that the first matching pixel sets both corners. If none matches, it
    // stays so, with min beyond max.
    Rect bounds{kQuarterSize, Vec2(0)};
    for (Vec2i pixel(0); pixel.y < kQuarterSize.y; ++pixel.y) {
      for (pixel.x = 0; pixel.x < kQuarterSize.x; ++pixel.x) {
        // Only the exact colour counts. Pixels blended at a smooth edge are passed over, so the
        // bounds may fall slightly short of the shape.
        if (snapshot.ColorAt(pixel).ToHex() != color.ToHex()) continue;
        bounds = {glm::min(bounds.min, Vec2(pixel)), glm::max(bounds.max, Vec2(pixel + 1))};
      }
    }
    return bounds;
  }

  Runtime runtime{For(Data().font(), Data().sprites())};
};

TEST_F(RendererTest, TheCanvasIsCentredUprightAndClippedInAnyWindow) {
  AddArea(Vec2(9000)).Add<Image>(nullptr, kRed);
  SceneObject& mask = AddArea({1080, 480}).Add<RectMask>().transform().SetAnchoredPosition({0, 720}).object();
  AddArea(Vec2(9000), mask).Add<Image>(nullptr, kBlue);

  // The height decides the scale: 160 / 1920 is a twelfth, so the canvas is 90 pixels wide and
  // spans x from 100 up to 190. The mask, 480 units high at the top, covers rows 0 to 39.
  const Snapshot wide = Render({290, 160});
  EXPECT_EQ(wide.ColorAt({100, 39}), kBlue);
  EXPECT_EQ(wide.ColorAt({189, 40}), kRed);
  EXPECT_LT(wide.ColorAt({99, 80}).r, 0.5f);
  EXPECT_LT(wide.ColorAt({190, 80}).r, 0.5f);
}

TEST_F(RendererTest, APictureIsDrawnTheRightWayUpAndTinted) {
  AddArea(kScreenSize).Add<Image>(nullptr, kBlue);
  AddArea({520, 396}).Add<Image>(Data().sprites().Find("boxes/t_down_a"), kRed);
  const Snapshot snapshot = Render();
  // The picture covers about x 70 to 200 and y 190 to 290. This pixel is in its upper left, where
  // it is painted, and the blue one below is in its lower left, where it is clear.
  EXPECT_GT(snapshot.ColorAt({85, 215}).r, 0.5f);
  EXPECT_EQ(snapshot.ColorAt({85, 215}).g, 0);
  EXPECT_EQ(snapshot.ColorAt({95, 270}), kBlue);
}

// A small picture is drawn from a tinted copy of it, and a large one tinted as it is drawn.
TEST_F(RendererTest, APictureTintedHalfClearLetsHalfOfWhatIsBelowThroughAtAnySize) {
  AddArea(kScreenSize).Add<Image>(nullptr, kBlue);
  for (const float side : {120.0f, 1000.0f}) {
    SceneObject& disc = AddArea(Vec2(side));
    disc.Add<Image>(Data().sprites().Find("ui/disc"), Color{1, 0, 0, 0.5f});
    const Color centre = Render().ColorAt(kQuarterSize / 2);
    EXPECT_NEAR(centre.r, 0.5f, 2 / 255.0f) << side;
    EXPECT_EQ(centre.g, 0) << side;
    EXPECT_NEAR(centre.b, 0.5f, 2 / 255.0f) << side;
    // Hidden before the next round, or the larger disc would blend over this one instead of over
    // plain blue.
    disc.SetActive(false);
  }
}

TEST_F(RendererTest, AHugeTurnedPictureKeepsItsShape) {
  constexpr Vec2i kSize{540, 960};
  AddArea(kScreenSize).Add<Image>(nullptr, kBlue);
  Transform& rays = AddArea(Vec2(2600)).Add<Image>(Data().sprites().Find("ui/rays")).transform();
  const Snapshot upright = Render(kSize);
  rays.SetAngle(0.01f);
  const Snapshot turned = Render(kSize);

  // Averaged along a row, as single pixels at the edges of the rays may differ much after even a
  // slight turn.
  float difference = 0;
  for (int x = 0; x < kSize.x; ++x) difference += std::abs(upright.ColorAt({x, 250}).r - turned.ColorAt({x, 250}).r);
  EXPECT_LT(difference / kSize.x, 0.04f);
}

TEST_F(RendererTest, APictureTooLargeToStretchIsLeftOutAndTheRestIsDrawn) {
  SceneObject& mask = AddArea({1080, 960}).Add<RectMask>().object();
  // At this size a million units are 250000 pixels a side.
  AddArea(Vec2(1e6f), mask).Add<Image>(Data().sprites().Find("ui/disc"), kRed);
  // Outside the mask and added last: 540 units wide around -270, it fills the left half, pixels 0
  // to 134, where the check looks.
  AddArea({540, 1920}).transform().SetAnchoredPosition({-270, 0}).object().Add<Image>(nullptr, kBlue);
  EXPECT_EQ(Render().ColorAt({10, 240}), kBlue);
}

TEST_F(RendererTest, AWhitePictureLeavesNoFringeOnWhite) {
  AddArea(kScreenSize).Add<Image>();
  AddArea(Vec2(900)).Add<Image>(Data().sprites().Find("ui/disc"));
  const Snapshot snapshot = Render();
  // Row 200 is 40 pixels above the centre of a picture 225 pixels wide, so it crosses the disc's
  // edge on both sides, where a dark fringe would show.
  for (int x = 0; x < kQuarterSize.x; ++x) ASSERT_GT(snapshot.ColorAt({x, 200}).r, 0.95f) << x;
}

TEST_F(RendererTest, ACapitalIsCentredInsideAnEvenOutline) {
  AddArea(kScreenSize).Add<Text>("H", Text::Style{.size = 400, .color = kRed, .outline = 40, .outlineColor = kBlue});
  const Snapshot snapshot = Render();
  const Rect letter = BoundsOf(kRed, snapshot);
  const Rect outline = BoundsOf(kBlue, snapshot);
  EXPECT_LT(glm::distance(letter.center(), Vec2(kQuarterSize) / 2.0f), 2);
  // An outline of 40 units is 10 pixels at this size.
  EXPECT_LT(glm::distance(outline.min, letter.min - 10.0f), 2);
  EXPECT_LT(glm::distance(outline.max, letter.max + 10.0f), 2);
}

// A glyph's footprint comes from its bounds, and a glyph drawn beyond them would leave a trail when it moves.
TEST(GlyphCacheTest, EveryGlyphLiesWithinItsBoundsAtEverySizeAndOutline) {
  const Owned<SDL_Surface> pixels = NewSurface({8, 8});
  const PixelPainter painter(*pixels);
  LoadBudget budget(LoadBudget::Duration::max());
  GlyphCache glyphs(painter, Data().font(), budget);
  for (const char32_t character : std::u32string_view(U"Hjgq0Q,'~W|+")) {
    for (const float outline : {0.0f, 0.05f, 0.12f}) {
      // Eighteen sizes, from 6 up to about 266 pixels.
      for (float pixelSize = 6; pixelSize < 300; pixelSize *= 1.25f) {
        const Glyph glyph{character, outline};
        const Rect extent = glyphs.Get(glyph, pixelSize).extent;
        // The bounds are asked for without a pixel size, so one rectangle must hold the extents at
        // all of them.
        const Rect bounds = glyphs.Bounds(glyph);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(bounds.min, extent.min)) &&
                    glm::all(glm::lessThanEqual(extent.max, bounds.max)))
            << fmt::format("{} at {} pixels, outline {}", static_cast<int>(character), pixelSize, outline);
      }
    }
  }
}

TEST(FrameCacheTest, DropsTheLeastRecentlyUsedButNeverWhatTheFrameNeeds) {
  struct Item {
    std::size_t bytes() const { return 10; }
  };
  FrameCache<char, Item> cache(20);
  for (const char key : {'a', 'b', 'c'}) cache.Add(key, {});
  // The three items take 30 bytes where 20 are allowed, yet none was dropped while this frame
  // needed them.
  cache.EndFrame();
  EXPECT_TRUE(cache.Use('a'));
  // Now only one item has to go. The frame used a, and b was added before c, so b is the oldest.
  cache.EndFrame();
  EXPECT_TRUE(cache.Contains('a') && cache.Contains('c'));
  EXPECT_FALSE(cache.Contains('b'));
}

// An animation of more pictures than fit, which comes back to them in turn, finds those that were kept each time
// round, where dropping the least recently used would drop each just before it is wanted. When it has ended, what it
// left goes first.
TEST(FrameCacheTest, OneThatKnowsWhenAValueIsStaleKeepsPartOfAnAnimationThatDoesNotFit) {
  struct Item {
    std::size_t bytes() const { return 10; }
  };
  constexpr std::string_view kAnimation = "abcde";
  // Room for three of the five pictures, each of which is wanted again five frames later.
  FrameCache<char, Item> cache(30, 10);
  int found = 0;
  for (int round = 0; round < 4; ++round) {
    for (const char key : kAnimation) {
      // The first round only fills the cache, so neither a use nor a find counts there.
      found += round > 0 && cache.Use(key);
      if (!cache.Contains(key)) cache.Add(key, {});
      cache.EndFrame();
    }
  }
  // Three rounds count, and at least two of the five pictures must be found in each.
  EXPECT_GE(found, 3 * 2);

  int foundLater = 0;
  for (int round = 0; round < 8; ++round) {
    for (const char key : std::string_view("vwx")) {
      // Counted from round 6, when 18 frames have passed since the animation ended. By then all
      // three new keys must have found room, which gives 2 * 3 finds.
      foundLater += round >= 6 && cache.Use(key);
      if (!cache.Contains(key)) cache.Add(key, {});
      cache.EndFrame();
    }
  }
  EXPECT_EQ(foundLater, 2 * 3);
}

}  // namespace
}  // namespace platform
