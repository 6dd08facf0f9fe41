#include <gmock/gmock.h>

#include "platform/render/QuadPairing.h"
#include "platform/render/Region.h"

namespace platform {
namespace {

using engine::Quad;
using engine::Vec2;
using engine::Vec2i;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

PixelRect Square(Vec2i min, int side) { return {min, min + side}; }

TEST(RegionTest, MergesWhatOverlapsOrLiesCloseAndKeepsTheRestApart) {
  Region region;
  region.Add(Square({0, 0}, 10));
  region.Add(Square({5, 5}, 10));
  region.Add(Square({300, 0}, 10));
  region.Add(Square({330, 0}, 10));
  region.Add(Square({0, 400}, 0));
  EXPECT_THAT(region.rects(), UnorderedElementsAre(PixelRect{{0, 0}, {15, 15}}, PixelRect{{300, 0}, {340, 10}}));

  region.Add(Square({2, 2}, 400));
  EXPECT_THAT(region.rects(), ElementsAre(PixelRect{{0, 0}, {402, 402}}));
}

TEST(RegionTest, KeepsToAFewRectanglesThatNeverOverlapAndCoverAllThatWasAdded) {
  Region region;
  std::vector<PixelRect> added;
  for (int i = 0; i < 40; ++i) {
    added.push_back(Square({(i * 97) % 1000, (i * 389) % 1800}, 20 + i % 7));
    region.Add(added.back());
  }
  const auto rects = region.rects();
  EXPECT_LE(rects.size(), 8);
  for (const PixelRect& each : added) {
    EXPECT_TRUE(std::ranges::any_of(rects, [&](const PixelRect& rect) { return rect.Contains(each); }));
  }
  for (const PixelRect& a : rects) {
    for (const PixelRect& b : rects) EXPECT_TRUE(&a == &b || !a.Overlaps(b));
  }
}

Quad At(float x) { return {.corners = engine::CornersOf({Vec2(x), Vec2(x + 1)})}; }

TEST(QuadPairingTest, PairsWhatTwoListsShareInOrder) {
  QuadPairing pairing;
  constexpr int kNone = QuadPairing::kNone;
  // One quad went, one came in its place, two came after the first, and one moved to the end.
  const std::vector earlier{At(0), At(1), At(2), At(3), At(4)};
  const std::vector later{At(0), At(9), At(7), At(8), At(2), At(4), At(3)};
  pairing.Find(earlier, later);
  EXPECT_THAT(pairing.laterOf(), ElementsAre(0, kNone, 4, kNone, 5));
  EXPECT_THAT(pairing.earlierOf(), ElementsAre(0, kNone, kNone, kNone, 2, 4, kNone));

  pairing.Find(later, {});
  EXPECT_THAT(pairing.laterOf(), testing::Each(kNone));
  EXPECT_TRUE(pairing.earlierOf().empty());
}

}  // namespace
}  // namespace platform
