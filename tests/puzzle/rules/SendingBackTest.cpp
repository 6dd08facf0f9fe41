/*
 * Checks how pieces leave the board and fly back to the tray. The board is emptied at once, while
 * the tray gets a piece back when its animated box lands, so the tests step time and look at the
 * board, the boxes in the air and the tray separately.
 */
#include "RulesTest.h"
#include "level/BlockGridPlayer.h"
#include "level/LevelMovesCounter.h"
#include "ui/visuals/AnimatedImage.h"

namespace com::Vantrel {
namespace {

using testing::UnorderedElementsAre;

class SendingBackTest : public RulesTest {
 protected:
  static std::size_t BoxesInTheAir() { return rules().object().FindAllBelow<AnimatedImage>().size(); }
  static void Shake() { rules().PickRandomPlacedBlockFromGridAndReturnToDeckWithAnimation(); }
};

TEST_F(SendingBackTest, EachPieceFliesBackOnceHoweverManyCellsItCovers) {
  Place(kBar, {0, 1});
  Place(kParcel, {1, 0});

  // The corner's slot is (1, 0), (0, 1) and (1, 1). The bar holds two of these cells and the
  // parcel one, yet two boxes fly, not three.
  rules().PlaceBackOccupiedBlocks(rules().GetHintPlacementInfo(kCorner));

  EXPECT_EQ(Board(), (Rows{".__", "___", "___"}));
  EXPECT_FALSE(OverlayOf(kBar).IsActive());
  EXPECT_EQ(BoxesInTheAir(), 2u);
  EXPECT_THAT(tray().state().currentPlaceables, UnorderedElementsAre(kCorner, kPost));
  support::StepSeconds(2);
  EXPECT_THAT(tray().state().currentPlaceables, UnorderedElementsAre(kCorner, kBar, kPost, kParcel));
}

TEST_F(SendingBackTest, ABoxStillInTheAirWhenTheBoardIsSetUpAgainNeverLands) {
  Place(kBar, {0, 1});
  Shake();
  support::Step(5);
  ASSERT_EQ(BoxesInTheAir(), 1u);

  Find<BlockGridPlayer>().ResetLevel();
  support::Step();
  EXPECT_EQ(BoxesInTheAir(), 0u);

  support::Player::WaitUntilReady();
  // The match also counts repeats, so a late landing that added the bar again would fail.
  EXPECT_THAT(tray().state().currentPlaceables, UnorderedElementsAre(kCorner, kBar, kPost, kParcel));
}

TEST_F(SendingBackTest, AShakeTakesAnyPieceButASealedOne) {
  PlaceAsHint(kCorner, {1, 0});
  Place(kBar, {0, 2});
  Place(kPost, {2, 0});
  // Two shakes take the bar and the post in either order; the third finds just the sealed corner
  // and logs once.
  for (int shake = 0; shake < 3; ++shake) Shake();

  EXPECT_EQ(Board(), (Rows{".A_", "AA_", "___"}));
  EXPECT_EQ(log.Count("[HintSystem] No placed blocks found on grid."), 1);
}

TEST_F(SendingBackTest, PuttingAShakenBoxBackCostsAMove) {
  support::Player player;
  player.DragTo(kBar, {0, 2});
  // Read after the first drag, so the difference covers the shake and the second drag, and a
  // single move shows that the shake is free.
  const int moves = Find<LevelMovesCounter>().config().moves;
  Shake();
  support::StepSeconds(3);

  player.DragTo(kBar, {0, 2});
  EXPECT_EQ(Find<LevelMovesCounter>().config().moves, moves - 1);
}

}  // namespace
}  // namespace com::Vantrel
