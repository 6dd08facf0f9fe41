/*
 * Checks how Region gathers rectangles into a few that do not overlap, and how QuadPairing matches
 * two lists of quads. The region tests compare the rectangles exactly or go through Covered and
 * ExpectNoOverlaps, which belong together: Covered adds up areas, and its sum is the true cover
 * only while no two rectangles overlap.
 */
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
  // The gap of 20 pixels between this square and the next is close enough to merge, the 285 to the
  // pair before is not.
  region.Add(Square({300, 0}, 10));
  region.Add(Square({330, 0}, 10));
  // With a side of 0 it holds no pixel and must leave no rectangle.
  region.Add(Square({0, 400}, 0));
  EXPECT_THAT(region.rects(), UnorderedElementsAre(PixelRect{{0, 0}, {15, 15}}, PixelRect{{300, 0}, {340, 10}}));

  region.Add(Square({2, 2}, 400));
  EXPECT_THAT(region.rects(), ElementsAre(PixelRect{{0, 0}, {402, 402}}));
}

/// Of the rectangle, how much the region holds.
long Covered(const Region& region, const PixelRect& rect) {
  long covered = 0;
  for (const PixelRect& each : region.rects()) covered += (each & rect).Area();
  return covered;
}

void ExpectNoOverlaps(const Region& region) {
  for (const PixelRect& a : region.rects()) {
    // Compared by address, so that a rectangle is not held against itself, yet an equal twin still
    // fails.
    for (const PixelRect& b : region.rects()) EXPECT_TRUE(&a == &b || !a.Overlaps(b));
  }
}

// A box carried by a hand that overlaps its corner, as the two lie at each end of a frame.
TEST(RegionTest, RectanglesThatOverlapLittleAreDrawnAsTheirUnionAndNotTheBoxAroundThem) {
  const PixelRect box{{0, 0}, {100, 150}};
  const PixelRect hand{{80, 120}, {180, 250}};
  for (const auto& [first, second] : {std::pair(box, hand), std::pair(hand, box)}) {
    Region region;
    region.Add(first);
    region.Add(second);
    // 15000 + 13000 - 600 = 27400 pixels, against 45000 in the box around both.
    EXPECT_EQ(region.Area(), box.Area() + hand.Area() - (box & hand).Area());
    EXPECT_EQ(Covered(region, box), box.Area());
    EXPECT_EQ(Covered(region, hand), hand.Area());
    ExpectNoOverlaps(region);
  }
  Region moved;
  moved.Add(box);
  // The box around both, 103 by 153, holds 15759 pixels, only 18 more than the union.
  moved.Add({box.min + 3, box.max + 3});
  EXPECT_THAT(moved.rects(), ElementsAre(PixelRect{box.min, box.max + 3})) << "a move by a few pixels is one rectangle";
}

TEST(RegionTest, KeepsToAFewRectanglesThatNeverOverlapAndCoverAllThatWasAdded) {
  Region region;
  std::vector<PixelRect> added;
  for (int i = 0; i < 40; ++i) {
    added.push_back(Square({(i * 97) % 1000, (i * 389) % 1800}, 20 + i % 7));
    region.Add(added.back());
  }
  EXPECT_LE(region.rects().size(), Region::kMostRects);
  for (const PixelRect& each : added) EXPECT_EQ(Covered(region, each), each.Area());
  ExpectNoOverlaps(region);
}

Quad At(float x) { return {.corners = engine::CornersOf({Vec2(x), Vec2(x + 1)})}; }

TEST(QuadPairingTest, PairsWhatTwoListsShareInOrder) {
  QuadPairing pairing;
  constexpr int kNone = QuadPairing::kNone;
  // One quad went, one came in its place, two came after the first, and one moved to the end.
  const std::vector earlier{At(0), At(1), At(2), At(3), At(4)};
  const std::vector later{At(0), At(9), At(7), At(8), At(2), At(4), At(3)};
  // Quad 3 stays unpaired though both lists hold it: quad 4 is paired with place 5, and 3 now
  // comes after it, at place 6, so pairing both would break the order.
  pairing.Find(earlier, later);
  EXPECT_THAT(pairing.laterOf(), ElementsAre(0, kNone, 4, kNone, 5));
  EXPECT_THAT(pairing.earlierOf(), ElementsAre(0, kNone, kNone, kNone, 2, 4, kNone));

  // The same object is used again, so nothing of the first result may remain.
  pairing.Find(later, {});
  EXPECT_THAT(pairing.laterOf(), testing::Each(kNone));
  EXPECT_TRUE(pairing.earlierOf().empty());
}

}  // namespace
}  // namespace platform
