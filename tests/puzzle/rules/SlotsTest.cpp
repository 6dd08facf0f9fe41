/*
 * Checks how the rules search the slots, the groups of cells that the solution gives to the
 * pieces, for hints and debris. Some searches just answer, while GetHintPos and
 * GetHintPosForOccupiedBlocks also store the slot they found for GetID to return. A list of slots
 * is searched in the order given.
 */
#include "RulesTest.h"

namespace com::Vantrel {
namespace {

using SlotsTest = RulesTest;
using Ids = std::vector<int>;

TEST_F(SlotsTest, ASlotOffersItsFirstCellWhileAnyOfItIsEmpty) {
  EXPECT_TRUE(rules().SolutionIDBlocks(kCorner));
  Place(kParcel, {1, 0});
  EXPECT_FALSE(rules().SolutionIDBlocks(kCorner));
  // The parcel stands on (1, 0), but the slot still has empty cells, so its first cell is returned
  // even though it is taken.
  EXPECT_EQ(rules().GetSelfPos(kCorner), Vec2i(1, 0));

  Place(kBar, {0, 1});
  EXPECT_EQ(rules().GetSelfPos(kCorner), kNoPosition);
  EXPECT_EQ(rules().GetID(), kNoGroup);
}

TEST_F(SlotsTest, AHintRemembersTheSlotInWhichItFoundRoom) {
  Place(kPost, {2, 0});
  const auto room = rules().FirstSlotWithRoom(Ids{kPost, kBar, kCorner});
  ASSERT_TRUE(room);
  EXPECT_EQ(std::pair(room->slot, room->position), std::pair(int(kBar), Vec2i(0, 2)));
  EXPECT_EQ(rules().GetID(), kNoGroup) << "only the remembering form remembers";
  EXPECT_EQ(rules().GetHintPos(Ids{kPost, kBar, kCorner}), Vec2i(0, 2));
  // A search that finds nothing leaves the remembered slot alone.
  EXPECT_EQ(rules().GetHintPos(Ids{kPost}), kNoPosition);
  EXPECT_EQ(rules().GetID(), kBar);
}

TEST_F(SlotsTest, OnlyAPieceOfAnotherKindIsInAHintsWay) {
  Place(kPost, {2, 0});
  EXPECT_EQ(rules().GetHintPosForOccupiedBlocks(Ids{kPost, kBar}, EntryOf(kPost)), kNoPosition);

  // The post in its own slot is of the asked kind and does not count. The parcel on the bar's
  // second cell does, and that cell is returned rather than the slot's first.
  Place(kParcel, {1, 2});
  const auto held = rules().FirstCellHeldByOtherKind(Ids{kPost, kBar}, EntryOf(kPost));
  ASSERT_TRUE(held);
  EXPECT_EQ(std::pair(held->slot, held->position), std::pair(int(kBar), Vec2i(1, 2)));
  EXPECT_EQ(rules().GetID(), kNoGroup);
  EXPECT_EQ(rules().GetHintPosForOccupiedBlocks(Ids{kPost, kBar}, EntryOf(kPost)), Vec2i(1, 2));
  EXPECT_EQ(rules().GetID(), kBar);
}

TEST_F(SlotsTest, AnAnchorIsTheFirstCellOfTheSlotsWhereThePieceFits) {
  // Bars starting at (2, 0) or (2, 1) would leave the board on the right, so the first usable cell
  // is (0, 2).
  EXPECT_EQ(rules().FindValidAnchorForBlock(Ids{kPost, kBar, kCorner}, PieceOf(kBar)), Vec2i(0, 2));
  EXPECT_EQ(rules().FindValidAnchorForBlock(Ids{kPost, kParcel}, PieceOf(kBar)), std::nullopt);
}

TEST_F(SlotsTest, ClearingASlotLiftsWholePiecesAndLeavesTheirReturnToTheCaller) {
  // The corner covers (2, 1), (1, 2) and (2, 2): just one of its cells is in the bar's slot, yet
  // the whole piece is lifted.
  Place(kCorner, {2, 1});
  Place(kParcel, {1, 0});

  EXPECT_EQ(rules().GetPos(kBar), Vec2i(0, 2));
  EXPECT_EQ(rules().GetPos(9), std::nullopt);
  support::StepSeconds(2);

  EXPECT_EQ(Board(), (Rows{".D_", "___", "___"}));
  EXPECT_FALSE(OverlayOf(kCorner).IsActive());
  // Two seconds on, the holder is still off, so a caller of GetPos must send the lifted piece back
  // itself.
  EXPECT_FALSE(tray().GetHolder(kCorner).IsEnabled());
  EXPECT_EQ(log.Count("[GetPos] Conflict detected at (1, 2). Returning block with groupId 0 to the deck."), 1);
}

TEST_F(SlotsTest, DebrisTakesTheLastEmptyCellOrElseTheCorner) {
  Place(kParcel, {2, 2});
  EXPECT_EQ(rules().GetValidBlockForDebris().coordinates, Vec2i(1, 2));
  EXPECT_TRUE(CellAt({1, 2}).IsOpen());

  // The first cell of each of these empty slots is also the origin of its piece, so with the
  // parcel at (2, 2) this fills the board.
  for (const int id : {kCorner, kBar, kPost}) Place(id, rules().GetSelfPos(id));
  EXPECT_EQ(rules().GetValidBlockForDebris(), BlockData::Empty().WithState(BlockData::State::Occupied));
}

}  // namespace
}  // namespace com::Vantrel
