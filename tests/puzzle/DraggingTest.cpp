/*
 * Plays whole drags with simulated fingers, from the press through the preview to the drop, and
 * compares the board as rows of text: a letter for a placed piece, '*' for the preview and '_' for
 * a free cell. Most tests also count moves or look at the tray, as a drop can be charged, free or
 * refused. Others break into a drag with a hint, a reload, a second finger or a hidden box, and
 * check that nothing of it lingers.
 */
#include "BoardPlayTest.h"
#include "core/bus/GlobalMessageSystem.h"
#include "engine/input/InputRouter.h"
#include "level/GamePlayManager.h"
#include "mechanics/boxes/BlocksGridSpecialBlock.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "puzzle/grid/BlockCell.h"
#include "puzzle/grid/CellPositions.h"
#include "puzzle/input/DragMessages.h"
#include "puzzle/model/BlockDataExtensions.h"

namespace com::Vantrel {
namespace {

using support::Step;
using testing::ElementsAre;

class DraggingTest : public BoardPlayTest {
 protected:
  // Called after Play, when there is a scene to subscribe on. DragTo ends drags too, so a test
  // that uses it first has to set the count back to zero.
  void CountDragEnds() {
    Bus().Subscribe<OnDragEndMessage>(engine::SceneRoot(), [this](const OnDragEndMessage&) { ++dragEnds; });
  }

  /// As a hint that lands does.
  static void Seal(int piece, Vec2i cell) {
    // Marking the piece as placed takes it out of the tray; its cells are then tagged with the
    // piece's number and put on the grid.
    Deck().SetBlockPlaced(piece);
    const BlockPlacementData shape = Deck().GetHolder(piece).blockPlacementData();
    Rules().PlaceHintBlock(cell, BlockDataExtensions::AddGroupIdToPlacementData(shape, piece), piece);
  }

  // Gives the board expected after a drop: the previewed cells now belong to the piece. Rows
  // without a preview come back unchanged.
  static Rows WithPreviewAs(char piece, Rows rows) {
    for (std::string& row : rows) std::ranges::replace(row, '*', piece);
    return rows;
  }

  int dragEnds = 0;
};

TEST_F(DraggingTest, ABoxRidesAboveThePointerPreviewsAndLands) {
  Play();
  const Vec2 grip = Player::GrabPoint(D);
  player.Grab(D);
  player.HoldOver({1, 1});
  EXPECT_THAT(Player::Board(), ElementsAre("___", "_*_", "___"));
  EXPECT_GT(Player::GrabPoint(D).y, player.pointerPosition().y + 100);

  player.Release();
  EXPECT_THAT(Player::Board(), ElementsAre("___", "_D_", "___"));
  EXPECT_EQ(MovesSpent(), 1);

  // Taking a box back is a move of its own, so placing and returning it costs two.
  player.TakeBack(D);
  support::StepSeconds(0.5f);
  EXPECT_THAT(Player::Board(), ElementsAre("___", "___", "___"));
  EXPECT_LT(glm::distance(Player::GrabPoint(D), grip), 1);
  EXPECT_EQ(MovesSpent(), 2);
}

// Nothing changes under a pointer held still once the box has settled, so the game rests until the pointer moves.
TEST_F(DraggingTest, ABoxHeldStillLetsTheGameRestUntilThePointerMoves) {
  Play();
  for (const bool isOnTheBoard : {false, true}) {
    SCOPED_TRACE(isOnTheBoard ? "lifted off the board" : "taken from the tray");
    // The first round leaves the box at {1, 1}, which is where the second round lifts it from.
    isOnTheBoard ? player.Lift(D) : player.Grab(D);
    player.HoldOver({1, 1});
    // Lets the box catch up with the pointer, so that the position noted below is its final one.
    support::StepSeconds(1);
    const Transform& box = Deck().GetHolder(D).draggable().transform();
    const Vec3 held = box.position();
    {
      const support::Resting resting;
      support::StepSeconds(3);
      // Three seconds are 180 frames at 60 per second, which leaves a few for the game to come to
      // rest.
      EXPECT_GT(support::Resting::restedFrames(), 175);
      EXPECT_EQ(box.position(), held);

      // A pointer move has to wake the game, or the preview would stay at {1, 1}.
      player.HoldOver({0, 1});
      EXPECT_THAT(Player::Board(), ElementsAre("___", "*__", "___"));
    }
    player.HoldOver({1, 1});
    player.Release();
    EXPECT_THAT(Player::Board(), ElementsAre("___", "_D_", "___"));
  }
}

TEST_F(DraggingTest, ABoxLandsOnItsPreviewAlongEveryEdgeOfEveryBoardSize) {
  for (const Vec2i size : {Vec2i(3, 3), Vec2i(5, 5), Vec2i(6, 7), Vec2i(7, 8), Vec2i(8, 8)}) {
    // The piece's first cell by columns is not its first by rows. The other slots only keep the board open.
    Rows rows(size.y, std::string(size.x, '.'));
    // Piece A covers {1, 0}, {0, 1} and {1, 1}. By rows its first cell is {1, 0}, by columns {0,
    // 1}, so mixing up the two orders would shift the landing.
    rows[0].replace(0, 2, "BA");
    rows[1].replace(0, 2, "AA");
    Play([&](Content& content, const Assets& assets) {
      // At 8 by 8, 24 spots are tried, and placing and taking back cost two moves at each: 48,
      // more than kMoves allows.
      support::WithBoard({.rows = rows, .moves = 999})(content, assets);
      // Dots in the rows make holes; emptying the states turns them into cells that a box can lie
      // on.
      for (BlockData& cell : content.catalogue->levels[0].subLevels[0]->blocksData)
        cell.state = BlockData::State::Empty;
    });

    // The piece spans two cells each way, so its corner has size - 1 places per axis: 2 by 2 on a
    // 3 by 3 board.
    for (const Vec2i cell : CellArray(size - 1).IndicesByRow()) {
      // Skips the inner places. On 8 by 8 that drops 5 * 5 of the 49 and leaves the 24 along the
      // edges.
      if (cell.x > 0 && cell.y > 0 && cell.x < size.x - 2 && cell.y < size.y - 2) continue;
      SCOPED_TRACE(fmt::format("{} on {}", cell, size));
      Rows expected(size.y, std::string(size.x, '_'));
      expected[cell.y][cell.x + 1] = expected[cell.y + 1][cell.x] = expected[cell.y + 1][cell.x + 1] = '*';
      // Grab takes the piece from the tray, and Lift then takes it from the spot where it has just
      // landed.
      for (const auto take : {&Player::Grab, &Player::Lift}) {
        (player.*take)(A);
        player.HoldOver(cell);
        ASSERT_EQ(Player::Board(), expected);
        player.Release();
        ASSERT_EQ(Player::Board(), WithPreviewAs('A', expected));
      }
      player.TakeBack(A);
    }
  }
}

TEST_F(DraggingTest, ABoxLetGoInMidFlightLandsWhereItsPreviewLastShowed) {
  Play({"AAABB", "CCCDD", "EEE.F", ".....", "....."});
  const int single = 5;
  for (const auto take : {&Player::Grab, &Player::Lift}) {
    for (const Vec2 flick : {Vec2(560, 0), Vec2(0, -900), Vec2(-400, 0)}) {
      // The box trails behind a pointer that jumps, so releasing 0 to 3 frames later catches it at
      // different points of its flight.
      for (int frames = 0; frames < 4; ++frames) {
        SCOPED_TRACE(fmt::format("{} frames into {}", frames, flick));
        // Lift needs the box on the board, while Grab finds it in the tray after the reload.
        if (take == &Player::Lift) player.DragTo(single, {0, 0});
        (player.*take)(single);
        player.HoldOver({0, 0});
        support::MoveTo(player.pointerPosition() + flick);
        Step(frames);
        // Read before the release, as this is what the player last saw. If no preview was left,
        // the drop must change nothing.
        const Rows lastShown = Player::Board();
        support::Release(player.pointerPosition() + flick);
        EXPECT_EQ(Player::Board(), WithPreviewAs('F', lastShown));
        Find<BlockGridPlayer>().RetryLevel();
        Player::WaitUntilReady();
      }
    }
  }
}

TEST_F(DraggingTest, ThePreviewStaysWithinOneCellOfTheBox) {
  Play();
  player.Grab(D);
  player.HoldOver({2, 1});
  // Column 3 is one past the right edge, and the preview holds on to {2, 1}.
  player.HoldOver({3, 1});
  EXPECT_THAT(Player::Board(), ElementsAre("___", "__*", "___"));
  player.HoldOverTray();
  player.Release();
  EXPECT_THAT(Player::Board(), ElementsAre("___", "___", "___"));

  player.Grab(A);
  player.HoldOver({0, 1});
  player.HoldOver({1, 1});
  EXPECT_THAT(Player::Board(), ElementsAre("___", "***", "___"));
  // For a bar of three, {1, 1} is one cell off its only fit in the row and keeps the preview; {2,
  // 1} is two off and loses it.
  player.HoldOver({2, 1});
  EXPECT_THAT(Player::Board(), ElementsAre("___", "___", "___"));
  player.Release();
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(A, B, C, D));
  EXPECT_EQ(MovesSpent(), 0);
}

TEST_F(DraggingTest, ANewBoxNeverTakesUpThePreviewOfAnEarlierOne) {
  Play();
  player.DragToSolution(A);
  player.DragToSolution(B);
  player.Grab(D);
  player.HoldOver({1, 2});
  player.HoldOver({1, 3});
  EXPECT_THAT(Player::Board(), ElementsAre("AAA", "BBB", "_*_"));
  player.HoldOverTray();
  player.Release();

  player.Grab(C);
  // The bar of two would fit one row higher, but it has not been over a cell where it fits in this
  // drag, so there is no preview to keep. The one at {1, 2} belonged to the box before it.
  player.HoldOver({1, 3});
  EXPECT_THAT(Player::Board(), ElementsAre("AAA", "BBB", "___"));
}

TEST_F(DraggingTest, ABoxDroppedOnTheOneJustPlacedGoesBackForFree) {
  Play();
  player.DragTo(A, {0, 2});
  player.DragTo(B, {0, 2});
  Step();
  // It came from below, so it never passed over a cell where it fits.
  EXPECT_THAT(Player::Board(), ElementsAre("___", "___", "AAA"));
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(B, C, D));
  EXPECT_EQ(MovesSpent(), 1);
}

TEST_F(DraggingTest, ThePreviewGoesWhenAHintTakesItsCells) {
  Play();
  player.Grab(A);
  player.HoldOver({0, 1});
  // The sealed box takes the middle cell of the preview, which must go as a whole. The box in hand
  // then returns to the tray, and neither event costs a move.
  Seal(D, {1, 1});
  Step();
  EXPECT_THAT(Player::Board(), ElementsAre("___", "_D_", "___"));
  player.Release();
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(A, B, C));
  EXPECT_EQ(MovesSpent(), 0);
}

TEST_F(DraggingTest, ALiftedBoxIsFreeOnItsOwnCellAndCostsOneMoveElsewhere) {
  Play();
  player.DragTo(C, {0, 0});
  // Dropped where it was lifted, so the count stays at 1.
  player.DragTo(C, {0, 0});
  Step(2);
  EXPECT_EQ(MovesSpent(), 1);
  // Lifting and dropping elsewhere count as one move together, giving 2 and not 3.
  player.DragTo(C, {1, 2});
  Step(2);
  EXPECT_EQ(MovesSpent(), 2);
  player.TakeBack(C);
  EXPECT_EQ(MovesSpent(), 3);
  player.DragTo(C, {1, 2});
  EXPECT_EQ(MovesSpent(), 4) << "the tray forgets where a box has been";
}

TEST_F(DraggingTest, AQuakeReturnsAMovedBoxForFree) {
  Play();
  player.DragTo(C, {0, 0});
  player.DragTo(C, {1, 2});
  // With one box on the board, the random choice can fall on nothing else. The box joins the end
  // of the tray and the two moves already spent stay as they are.
  Rules().PickRandomPlacedBlockFromGridAndReturnToDeckWithAnimation();
  support::StepSeconds(3);
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(A, B, D, C));
  EXPECT_EQ(MovesSpent(), 2);
}

TEST_F(DraggingTest, ADropOnItsOwnCellStillWinsWhenItFillsTheBoard) {
  Play();
  for (const int piece : {A, B, C}) player.DragToSolution(piece);
  player.Lift(A);
  // Sealed while A is in the hand, so the board is full only once A returns. That drop moves
  // nothing, yet it has to be checked for a win.
  Seal(D, {2, 2});
  player.HoldOver({0, 0});
  player.Release();
  EXPECT_THAT(Player::Board(), ElementsAre("AAA", "BBB", "CCD"));
  EXPECT_TRUE(GamePlayManager::Instance()->isGameOver);
}

TEST_F(DraggingTest, AReloadEndsTheDragUnderAHeldFinger) {
  Play();
  CountDragEnds();
  for (const auto take : {&Player::Grab, &Player::Lift}) {
    if (take == &Player::Lift) player.DragTo(A, {0, 0});
    (player.*take)(A);
    player.HoldOver({0, 1});
    // Putting A on the board for the Lift round ended a drag of its own, which must not be counted
    // here.
    dragEnds = 0;
    Find<BlockGridPlayer>().RetryLevel();
    // The reload has already ended the drag, so this late release must not announce a second end.
    player.Release();
    Player::WaitUntilReady();
    EXPECT_EQ(dragEnds, 1);
    EXPECT_THAT(Player::Board(), ElementsAre("___", "___", "___"));
    EXPECT_EQ(MovesSpent(), 0);
  }
  player.DragTo(A, {0, 0});
  player.DragTo(A, {0, 1});
  EXPECT_THAT(Player::Board(), ElementsAre("___", "AAA", "___"));
}

TEST_F(DraggingTest, HidingTheDraggedBoxEndsItsDrag) {
  Play();
  CountDragEnds();
  player.Grab(A);
  player.HoldOver({0, 1});
  // Hides the box in the tray while it is being held, which must end the drag and clear the
  // preview before the release comes.
  Deck().SetBlockPlaced(A);
  player.Release();
  EXPECT_EQ(dragEnds, 1);
  EXPECT_THAT(Player::Board(), ElementsAre("___", "___", "___"));
  EXPECT_EQ(MovesSpent(), 0);
  player.DragTo(B, {0, 0});
  EXPECT_THAT(Player::Board(), ElementsAre("BBB", "___", "___"));
}

TEST_F(DraggingTest, ATapThatIsStillPendingDoesNotReachTheNextBoard) {
  Play();
  player.DragTo(A, {0, 0});
  game().runtime().input().Press(0, Player::GrabPoint(A));
  // The press is delivered, but the reload comes before a frame can act on it. Had it survived, it
  // could act on the new board.
  game().runtime().input().Deliver();
  Find<BlockGridPlayer>().RetryLevel();
  Step();
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(A, B, C, D));
}

TEST_F(DraggingTest, ABoxCaughtOnItsWayHomeKeepsItsHome) {
  Play();
  const Vec2 home = Player::GrabPoint(A);
  player.DragTo(A, {0, 0});
  player.Lift(A);
  player.HoldOver({0, -2});
  player.Release();
  Step();
  // Makes sure that the box is still in flight when it is grabbed; otherwise the test would prove
  // nothing.
  ASSERT_GT(glm::distance(Player::GrabPoint(A), home), 100);
  player.Grab(A);
  // The box must fly to the place noted at the start, not back to the point in the air where it
  // was caught.
  player.Release();
  support::StepSeconds(1);
  EXPECT_LT(glm::distance(Player::GrabPoint(A), home), 1);
}

TEST_F(DraggingTest, ALiftedBoxFollowsTheFingerThatLiftedIt) {
  Play();
  player.DragTo(A, {0, 0});
  const Vec2 verge(10, 1000);
  Player secondFinger(1);

  // Another finger is down during the lift, goes up during the drag and comes down again before
  // the drop. None of this may move or drop the box.
  support::Press(verge);
  secondFinger.Lift(A);
  support::Release(verge);
  secondFinger.HoldOver({0, 1});
  support::Press(verge);
  secondFinger.Release();
  EXPECT_THAT(Player::Board(), ElementsAre("___", "AAA", "___"));
}

// A finger's number is free again once it is lifted, so in a slow frame a tap can take the number of the finger that
// lifted the box. That tap's release must not pass for a drop in the tray, which would send the box home for free.
TEST_F(DraggingTest, ALiftedBoxLetGoIsChargedWhenATapTakesTheNumberOfItsFinger) {
  Play();
  player.DragTo(A, {0, 0});
  Player finger(1);
  finger.Lift(A);
  finger.HoldOverTray();
  engine::InputRouter& input = game().runtime().input();
  // Sent straight to the router with no step in between, so the release and the whole tap fall
  // into one frame.
  input.Release(1, finger.pointerPosition());
  input.Press(1, Player::GrabPoint(A));
  input.Release(1, Player::GrabPoint(A));
  Step(2);
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(B, C, D, A));
  // One move for placing the box and one for taking it back.
  EXPECT_EQ(MovesSpent(), 2);
  player.DragTo(A, {0, 0});
  EXPECT_EQ(MovesSpent(), 3) << "the tray forgets where a box has been";
}

TEST_F(DraggingTest, ASecondFingerTakesNothingDuringADrag) {
  Play();
  player.DragTo(A, {0, 0});
  player.Grab(D);
  // Drops the sounds made so far, so that any sound left below comes from the second finger.
  feedback.sounds.clear();
  // Covers a box on the board, one in the tray and the one already in hand.
  for (const int piece : {A, B, D}) {
    const Vec2 point = Player::GrabPoint(piece);
    support::Press(point, 1);
    support::Release(point, 1);
  }
  EXPECT_THAT(feedback.sounds, testing::IsEmpty());
  player.HoldOver({1, 1});
  player.Release();
  EXPECT_THAT(Player::Board(), ElementsAre("AAA", "_D_", "___"));
}

TEST_F(DraggingTest, ASealedBoxCannotBeLifted) {
  Play();
  Seal(A, {0, 0});
  Click(Player::CellCenter({1, 0}));
  EXPECT_THAT(Player::Board(), ElementsAre("AAA", "___", "___"));
  EXPECT_EQ(MovesSpent(), 0);
}

TEST_F(DraggingTest, ABoxOnAFullBoardCannotBeLifted) {
  Play();
  player.Solve();
  const Vec2 onA = Player::CellCenter({0, 0});
  support::Press(onA);
  // Checked while the finger is still down, since a release would end a drag that had wrongly
  // begun.
  EXPECT_FALSE(Draggable::IsAnyDragging());
  EXPECT_TRUE(Find<SpecialBlocksGridController>().GetSpecialBlock(A)->object().IsActive());
  support::Release(onA);
}

TEST_F(DraggingTest, TheBoxesOfAnEarlierLargerBoardCannotBeTapped) {
  // Both boards are sub-levels of one level, so solving the large one leads on to the small one.
  const support::Board large{.rows = {"...AB", "...AB", "...AB", "CCCDD", "EEEFF"}, .moves = kMoves};
  Play(support::WithLevels({{large, {.rows = Bars(), .moves = kMoves}}}));
  player.Solve();
  Player::WaitUntilReady();
  const CellViews& views = Rules().blocksGridLayout().cellsData();
  // The view at {4, 4} still exists after the change to 3 by 3, but a point on it must not find a
  // cell.
  EXPECT_FALSE(BlockDataExtensions::TryGetBlockDataFromPosition(views, views.at({4, 4})->transform().position()));
  player.DragTo(C, {1, 2});
  player.DragTo(C, {0, 0});
  EXPECT_THAT(Player::Board(), ElementsAre("CC_", "___", "___"));
}

}  // namespace
}  // namespace com::Vantrel
