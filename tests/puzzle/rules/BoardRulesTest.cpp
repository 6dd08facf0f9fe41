/*
 * Checks placing, previewing, lifting and searching on the board by calling the validator directly
 * in the running scene. A placement updates the board first and then announces it, and the fixture
 * records the announcements in changes. A position names the cell for a piece's origin, its
 * left-most top-most occupied cell, so the corner piece also reaches one cell to the left of it.
 */
#include "RulesTest.h"
#include "puzzle/editor/TestCreatingGrid.h"
#include "puzzle/rules/BlocksValidatorExtensions.h"

namespace com::Vantrel {
namespace {

using namespace BlocksValidatorExtensions;
using testing::ElementsAre;

class BoardRulesTest : public RulesTest {
 protected:
  void SetUp() override {
    // The scene must be launched first, since rules() looks the validator up in it.
    RulesTest::SetUp();
    rules().events().OnStateUpdated.Subscribe(rules(), [this](StateUpdateEvent kind) { changes.push_back(kind); });
  }

  std::vector<StateUpdateEvent> changes;
};

TEST_F(BoardRulesTest, APieceFitsWhereItsShapeCellsAreAllOpen) {
  EXPECT_THAT(GetPlacableBlocks(rules(), PieceOf(kCorner)),
              ElementsAre(Vec2i(1, 0), Vec2i(2, 0), Vec2i(1, 1), Vec2i(2, 1)));

  Place(kParcel, {1, 1});
  // The other three anchors of the corner need (1, 1), which the parcel now holds; from (2, 1) it
  // covers (1, 2) and (2, 2), which are open.
  EXPECT_THAT(GetPlacableBlocks(rules(), PieceOf(kCorner)), ElementsAre(Vec2i(2, 1)));
  EXPECT_THAT(GetPlacableBlocks(rules(), PieceOf(kPost)), ElementsAre(Vec2i(2, 0), Vec2i(0, 1), Vec2i(2, 1)));
}

TEST_F(BoardRulesTest, WhatChangesNothingIsNotAnnounced) {
  // The bar would stick out at the right, the parcel would stand on the hole, and the hinted bar
  // would start off the board. Nothing is highlighted and the post is not placed, so the last two
  // calls have nothing to do.
  rules().ToggleHighlightForBlocks({2, 0}, PieceOf(kBar), true);
  rules().PlaceBlock({0, 0}, PieceOf(kParcel), kParcel);
  rules().PlaceHintBlock({-1, 2}, PieceOf(kBar), kBar);
  rules().ClearAllHighlights();
  rules().PickGroup(kPost);

  EXPECT_THAT(changes, testing::IsEmpty());
  EXPECT_TRUE(rules().state().undoStack.empty());
  EXPECT_THAT(feedback.sounds, testing::Not(testing::Contains("block_placing")));
}

TEST_F(BoardRulesTest, APreviewComesAndGoesWithoutTouchingHolesBoxesOrSlots) {
  Place(kParcel, {1, 1});
  const std::function<void()> endings[] = {
      [] {
        rules().ToggleHighlightForBlocks({2, 1}, PieceOf(kCorner), false);
      },
      [] { rules().ClearAllHighlights(); },
      [] { rules().PickGroup(kNoGroup); },
  };
  for (const auto& endPreview : endings) {
    rules().ToggleHighlightForBlocks({2, 1}, PieceOf(kCorner), true);
    EXPECT_EQ(Board(), (Rows{".__", "_D*", "_**"}));
    endPreview();
    EXPECT_EQ(Board(), (Rows{".__", "_D_", "___"}));
  }
  // The previews ran over (1, 2), yet it still belongs to the bar's slot.
  EXPECT_THAT(rules().GetSolutionIDBlocksMatchingID(kBar), ElementsAre(Vec2i(0, 2), Vec2i(1, 2)));
}

TEST_F(BoardRulesTest, APlacementIsWrittenAndRecordedBeforeItsTwoEvents) {
  rules().events().OnStateUpdatedInternal.Subscribe(rules(),
                                                    [&](const CellMap& before, const CellMap& now, StateUpdateEvent) {
                                                      // The earlier board still shows the cell open, while
                                                      // the new board, the undo entry for the bar's two
                                                      // cells and its overlay are already in place.
                                                      EXPECT_TRUE(before.at({2, 0}).IsOpen());
                                                      EXPECT_EQ(now.at({2, 0}).groupId(), kBar);
                                                      EXPECT_EQ(rules().state().undoStack.top().formerCells.size(), 2u);
                                                      EXPECT_TRUE(OverlayOf(kBar).IsActive());
                                                      // Manual serves as a marker here, so the order in
                                                      // changes proves that the internal event comes
                                                      // first.
                                                      changes.push_back(StateUpdateEvent::Manual);
                                                    });

  Place(kBar, {1, 0});

  EXPECT_THAT(changes, ElementsAre(StateUpdateEvent::Manual, StateUpdateEvent::BlockPlaced));
  EXPECT_EQ(feedback.sounds.back(), "block_placing");
  EXPECT_EQ(CellAt({2, 0}).blockType, DeckBlockType::Double_Horizontal_Block);
  // Placing writes the piece and its kind but keeps the slot, which here is the post's.
  EXPECT_EQ(CellAt({2, 0}).solutiongroupID(), kPost);
  EXPECT_FALSE(CellAt({2, 0}).isSealed);
}

TEST_F(BoardRulesTest, LiftingEmptiesOnlyThatPiece) {
  Place(kCorner, {1, 0});
  Place(kPost, {2, 0});
  rules().PickGroup(kCorner);

  EXPECT_EQ(Board(), (Rows{"._C", "__C", "___"}));
  EXPECT_EQ(CellAt({1, 0}).blockType, DeckBlockType::None);
  EXPECT_EQ(changes.back(), StateUpdateEvent::BlockPicked);
}

TEST_F(BoardRulesTest, SettingUpAgainKeepsSubscribersAndAResetDropsThem) {
  Place(kParcel, {1, 1});
  rules().Setup();
  EXPECT_EQ(Board(), (Rows{".__", "___", "___"}));
  EXPECT_TRUE(rules().events().OnStateUpdated.HasSubscribers());

  rules().Reset();
  EXPECT_FALSE(rules().events().OnStateUpdated.HasSubscribers());
  EXPECT_THROW(rules().Setup(), std::logic_error);
}

TEST_F(BoardRulesTest, APieceWithoutAnOverlayIsPlacedLiftedAndSentBackAllTheSame) {
  Find<SpecialBlocksGridController>().ResetOnLevelClear();
  support::Player player;
  player.DragTo(kBar, {1, 0});
  player.DragTo(kBar, {0, 2});
  PlaceAsHint(kPost, {2, 0});
  EXPECT_EQ(Board(), (Rows{"._C", "__C", "BB_"}));

  // The hint sealed the post, so the bar is the piece that goes back.
  rules().PickRandomPlacedBlockFromGridAndReturnToDeckWithAnimation();
  EXPECT_TRUE(support::StepUntil([] { return tray().GetHolder(kBar).IsEnabled(); }));
}

TEST_F(BoardRulesTest, TheGroupSearchBacktracksAndLeavesNothingBehindWhenItFails) {
  const std::vector order{PieceOf(kCorner), PieceOf(kBar)};
  std::vector<Placement> group;

  // Five pieces of at least two cells need ten, but eight are open.
  EXPECT_FALSE(RecursivePlacement(rules(), group, 5, order));
  EXPECT_THAT(group, testing::IsEmpty());
  EXPECT_EQ(Board(), (Rows{".__", "___", "___"}));

  // A corner at (1, 0) leaves room for just one more piece, so a search that starts there must
  // take it back. A corner at (2, 1) with bars at (1, 0) and (0, 1) makes three; the list has two
  // pieces, so one may be used again.
  EXPECT_TRUE(RecursivePlacement(rules(), group, 3, order));
  EXPECT_EQ(group.size(), 3u);
  EXPECT_FALSE(BlockDataExtensions::CanPlaceBlocks(rules(), order));
}

TEST_F(BoardRulesTest, NeighboursBeyondTheEdgeAreDefaultCells) {
  Place(kParcel, {1, 1});
  const CellArray around = GetAdjecentBlocks(rules(), {2, 2});
  EXPECT_EQ(around[Vec2i(0, 0)].groupId(), kParcel);
  // The array is centred on (2, 2), so this entry stands for (3, 3), off the board.
  EXPECT_EQ(around[Vec2i(2, 2)], BlockData::Empty());
}

TEST_F(BoardRulesTest, TheEditorsToolLaysOutAHolderForEachPiece) {
  SceneObject& bench = engine::SceneRoot().AddChild("Bench");
  auto& tool = bench.Add<TestCreatingGrid>();
  tool.references() = {bench, tray().references().placeableHolderPrefab};
  tool.CreateRuntimeDeckFromInitialOptions();
  EXPECT_THAT(log.errors, ElementsAre("GridData or initialOptions not assigned."));

  // Works on a copy, so that removing the bar's shape does not reach the running level. The entry
  // without a shape gets no holder, and the other ids do not shift: 0, 2 and 3.
  tool.config().gridData = std::make_shared<BlocksGridData>(*rules().state().initialGridData);
  tool.config().gridData->generatorModifier.initialOptions[kBar].shapeTemplate = nullptr;
  tool.CreateRuntimeDeckFromInitialOptions();

  std::vector<int> ids;
  for (const auto* holder : bench.FindAllBelow<BlocksGridPlaceableHolder>()) ids.push_back(holder->state().data.id);
  EXPECT_THAT(ids, ElementsAre(kCorner, kPost, kParcel));
}

}  // namespace
}  // namespace com::Vantrel
