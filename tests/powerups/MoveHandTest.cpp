/*
 * Checks when the tutorial's hand shows, where it moves and what makes it leave. On the first
 * level it comes by itself once the board is there; on the second it stays away, so that there the
 * tests can call and dismiss it by messages on the bus. Its place is read from the transform it
 * moves, while the game's clock is stepped until it gets near a point or the time is up.
 */
#include "engine/Runtime.h"
#include "engine/system/Time.h"
#include "engine/tween/Tweens.h"
#include "level/GamePlayManager.h"
#include "powerups/tutorial/FTUEHandFxMove.h"
#include "puzzle/BlockGridController.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/Videos.h"

namespace com::Vantrel {
namespace {

using namespace support;

constexpr Vec3 kTarget{700, 1200, 0};

class MoveHandTest : public GameTest {
 protected:
  static bool IsShowing() { return Find<FTUEHandFxMove>().IsShowing(); }

  static bool Reaches(Vec2 point) {
    const Transform& hand = *Find<FTUEHandFxMove>().references().transformToMove;
    // Near means within 5 units, depth left out, at some frame of the next 4 seconds; the hand
    // need not stop there.
    return StepUntil([&] { return glm::distance(Vec2(hand.position()), point) < 5; }, 4);
  }

  // The average of the centres of the cells marked '_'. With only the cells at x = 0 and x = 2 of
  // one row open, it is the centre of the cell between them. At least one cell must be open.
  static Vec2 MiddleOfOpenCells() {
    Vec2 sum(0);
    float count = 0;
    for (int y = 0; const std::string& row : Player::Board()) {
      for (int x = 0; x < std::ssize(row); ++x) {
        if (row[x] != '_') continue;
        sum += Player::CellCenter({x, y});
        ++count;
      }
      ++y;
    }
    return sum / count;
  }

  void PlaySecondLevel() {
    Launch({.saved = {{"current_level", 1}, {"current_Sub_level", 1}}});
    Player::WaitUntilReady();
    StepSeconds(1);
    ASSERT_FALSE(IsShowing());
  }
};

TEST_F(MoveHandTest, OnTheFirstLevelItGoesFromABoxToTheArrivedBoardUntilTheFirstDrag) {
  Launch();
  ASSERT_TRUE(StepUntil(IsShowing));
  EXPECT_FALSE(Player::PiecesInTray().empty());
  EXPECT_TRUE(Reaches(Find<BlockGridController>().GetPlaceable(0).transform().position()));
  StepSeconds(0.25f);
  SaveScreen("move_hand_start");
  StepSeconds(0.5f);
  SaveScreen("move_hand_underway");
  EXPECT_TRUE(Reaches(MiddleOfOpenCells()));
  SaveScreen("move_hand_arrived");

  Player player;
  // The hand shows box 0, yet dragging box 1 and dropping it over the tray, with nothing placed,
  // is enough to end it.
  player.Grab(1);
  player.HoldOverTray();
  player.Release();
  EXPECT_FALSE(StepUntil(IsShowing, 3));
}

// A hand that went on posing itself unseen would keep the game from resting.
TEST_F(MoveHandTest, OnceItHasLeftTheBoardComesToRest) {
  Launch();
  ASSERT_TRUE(StepUntil(IsShowing));
  Player player;
  player.Grab(1);
  player.HoldOverTray();
  player.Release();
  StepSeconds(3);
  // No frame is due at any time, so the loop could rest until the next event.
  EXPECT_EQ(engine::Runtime::Current().NextDue(), engine::Time::kNever);
}

TEST_F(MoveHandTest, ItLeavesWhenAHintHasPlacedItsBox) {
  Launch({.editContent = WithBoard({.rows = {"AAA", "...", "..."}})});
  ASSERT_TRUE(StepUntil(IsShowing));
  Click(FindObject("HintButton"));
  WatchVideo();
  StepSeconds(1);
  EXPECT_FALSE(IsShowing());
}

TEST_F(MoveHandTest, ItStaysHiddenWhenTheFirstLevelHasNoEmptyCell) {
  Launch();
  // The empty board must go in after the launch but before the board is ready, which is when the
  // hand would look for open cells.
  Find<GamePlayManager>().config().levels = {std::make_shared<BlocksGridData>()};
  Player::WaitUntilReady();
  EXPECT_FALSE(StepUntil(IsShowing, 2));
}

TEST_F(MoveHandTest, AMessageShowsItAfterAWaitThatAHideCancels) {
  PlaySecondLevel();
  Bus().Publish(FTUEHandFxMoveShowMessage(kTarget));
  // The hide comes within the wait before the hand shows. Two seconds without it are proof enough,
  // as a show left alone brings it within 0.6.
  StepSeconds(0.3f);
  Bus().Publish(FTUEHandFxMoveHideMessage());
  EXPECT_FALSE(StepUntil(IsShowing, 2));

  Bus().Publish(FTUEHandFxMoveShowMessage(kTarget));
  ASSERT_TRUE(StepUntil(IsShowing, 0.6f));
  EXPECT_TRUE(Reaches(kTarget));
  // From its target the hand goes on to a point 200 to the left of the screen's middle.
  EXPECT_TRUE(Reaches(engine::kScreenSize / 2.0f + Vec2(-200, 0)));
}

TEST_F(MoveHandTest, ItDoesNotStayFrozenWhenAllTweensAreKilled) {
  PlaySecondLevel();
  Bus().Publish(FTUEHandFxMoveShowMessage(kTarget));
  ASSERT_TRUE(StepUntil(IsShowing, 1));
  engine::Tweens::KillAll();
  // One frame is all the hand gets to notice that its tweens are gone and to hide.
  Step();
  EXPECT_FALSE(IsShowing());
}

}  // namespace
}  // namespace com::Vantrel
