/*
 * Whole levels are played through the launched game: pieces are dragged, buttons clicked and
 * messages published, then the screens, the analytics log and the save are compared. A board ends
 * by a win or by running out of moves, and the fly-out that follows leads to the next board, so
 * several tests act within that gap. Checks made before WaitUntilReady see the finished board;
 * those after it see the next one.
 */
#include "engine/canvas/Button.h"
#include "level/BlockGridPlayer.h"
#include "level/GamePlayManager.h"
#include "level/Gameplay.h"
#include "level/LevelMovesCounter.h"
#include "support/FlowTest.h"
#include "ui/screens/ScreenManager.h"

namespace com::Vantrel {
namespace {

using namespace support;
using testing::ElementsAre;

class LevelFlowTest : public FlowTest {
 protected:
  static LevelMovesCounter& counter() { return Find<LevelMovesCounter>(); }
  static float MovesTextScale() { return FindObject("MovesText").transform().localScale().x; }
  // Two screens are active during play and a third once a board is lost, so a count of 3 also
  // shows that the loss was handled just once.
  static int ScreenCount() { return static_cast<int>(ScreenManager::Instance()->GetActiveScreens().size()); }
};

TEST_F(LevelFlowTest, AFullBoardWinsOnTheLastMoveAndTheNextBoardFollows) {
  Play({.moves = 2});
  EXPECT_TRUE(FindObject("InfoText").IsActive());

  // The second piece uses the last move and fills the board at the same time. The win has to take
  // precedence over the loss for lack of moves.
  player.Solve();
  EXPECT_EQ(TextOf("MovesText"), "0");
  EXPECT_FALSE(FindObject("HintButton").IsActive());
  EXPECT_FALSE(FindObject("RetryButton").Get<engine::Button>().interactable);

  Player::WaitUntilReady();
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(ScreenCount(), 2);
  // The text shows the main level, which is still the first, whereas the analytics count single
  // boards and have reached 2.
  EXPECT_EQ(TextOf("LevelText"), "Level 1");
  EXPECT_FALSE(FindObject("InfoText").IsActive());
  EXPECT_TRUE(FindObject("HintButton").IsActive());
  EXPECT_EQ(Logged("level_start").back().Get<int>("level"), 2);
}

TEST_F(LevelFlowTest, AWinIsSavedWholeBeforeTheBoardFliesOut) {
  // With three boards in the first main level, {0, 2, 2} is its last, so a win leads to {1, 0, 3}.
  // The third number runs on through all main levels; the second starts again at 0.
  const std::pair<LevelPosition, LevelPosition> wins[] = {{{0, 2, 2}, {1, 0, 3}}, {{1, 0, 3}, {1, 1, 4}}};
  for (const auto& [from, to] : wins) {
    Play({.position = from, .subLevels = {3, 4}});
    player.Solve();
    // Checked straight after the solving move, without a step in between: a game closed during the
    // fly-out must not lose the win.
    EXPECT_EQ(FlushedPosition(), to);
    EXPECT_EQ(Logged("level_session_summary").at(0).Get<std::string>("missionId"), std::to_string(to.level));
  }
}

TEST_F(LevelFlowTest, APositionOutsideTheCatalogueIsRepairedAndTheRestOfTheSaveStays) {
  // The main level decides first: outside the catalogue everything returns to the start. If only
  // the board within it is wrong, that main level begins again, so {2, 3, 9} becomes {2, 0, 6}. If
  // just the running number is wrong it is worked out anew: 2 * 3 + 1 = 7. The last entry is the
  // final valid position and stays.
  const std::pair<LevelPosition, LevelPosition> repairs[] = {
      {{20, 2, 57}, {0, 0, 0}}, {{-1, 1, 5}, {0, 0, 0}},      {{2, 3, 9}, {2, 0, 6}},
      {{2, -1, 5}, {2, 0, 6}},  {{2, 1, INT_MAX}, {2, 1, 7}}, {{19, 2, 59}, {19, 2, 59}},
  };
  for (const auto& [saved, played] : repairs) {
    Play({.position = saved, .saved = {{"Resource_Coins", 70}}});
    EXPECT_EQ(FlushedPosition(), played);
    EXPECT_EQ(TextOf("LevelText"), fmt::format("Level {}", played.mainLevel + 1));
    EXPECT_EQ(Coins(), 70);
  }
}

TEST_F(LevelFlowTest, ReadingThePlayablePositionLeavesTheStoreAlone) {
  Play({});
  const LevelPosition outside(20, 2, 57);
  outside.Store();
  // Playable returns a repaired value but does not write it, so Saved still gives the position
  // outside the catalogue.
  EXPECT_EQ(LevelPosition::Playable(GamePlayManager::Instance()->catalogue()), LevelPosition());
  EXPECT_EQ(LevelPosition::Saved(), outside);
}

TEST_F(LevelFlowTest, AShortCatalogueBeginsAgainAfterItsLastLevel) {
  const auto keepTwo = [](Content& content, const Assets&) {
    const auto& levels = content.catalogue->levels;
    // `levels` refers into the old catalogue. That works because the new one is built completely
    // before the assignment lets go of the old.
    content.catalogue = std::make_shared<const AllGridLevelsData>(AllGridLevelsData{{levels[0], levels[1]}});
  };
  // Two main levels of three boards end at running number 5, so main level 2 with number 6 is the
  // position just past the end.
  Launch({.saved = {{"current_Main_level", 2}, {"current_level", 6}}, .editContent = keepTwo});
  Player::WaitUntilReady();
  EXPECT_EQ(FlushedPosition(), LevelPosition());
}

TEST_F(LevelFlowTest, AMoveChargedAfterTheEndChangesNothing) {
  Play({.moves = 1});
  // One piece of two is placed with the only move, which loses the board. The extra charge may
  // neither push the count below 0 nor open another screen.
  player.DragToSolution(0);
  counter().ConsumeMove();
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(ScreenCount(), 3);

  Play({});
  player.Solve();
  // After the win the next position is already saved, and a late charge must not turn the win into
  // a loss.
  counter().ConsumeMove();
  EXPECT_EQ(LevelPosition::Saved(), LevelPosition(0, 1, 1));
}

TEST_F(LevelFlowTest, TheMovesPulseWhileFewAreLeft) {
  Play({.moves = 7});
  // Leaves 6 moves, still too many for the pulse. The next charge leaves 5, where it starts.
  counter().ConsumeMove();
  StepSeconds(0.5f);
  EXPECT_EQ(MovesTextScale(), 1);

  counter().ConsumeMove();
  StepSeconds(0.5f);
  EXPECT_NEAR(MovesTextScale(), 1.5f, 0.01f);

  // The added moves lift the count from 5 to 15 and out of the range of the pulse, so the text
  // must return to its normal size instead of stopping at the scale it had.
  counter().AddMoves(10);
  StepSeconds(0.3f);
  EXPECT_EQ(MovesTextScale(), 1);
  EXPECT_EQ(TextOf("MovesText"), "15");
  EXPECT_EQ(counter().state().revivesUsed, 1);
  EXPECT_EQ(Logged("powerup_used").size(), 1u);
}

TEST_F(LevelFlowTest, TheEndOfTheFlyOutLeavesNoPulseHalfWay) {
  Play({.position = {0, 2, 2}, .moves = 3});
  ClearBoard();
  EXPECT_EQ(MovesTextScale(), 1);
}

TEST_F(LevelFlowTest, RetryRestoresTheBoardAtOnceAndCountsTheAttempt) {
  Play({});
  player.DragToSolution(0);
  Click(FindObject("RetryButton"));
  EXPECT_EQ(Moves(), 10);
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(0, 1));
  EXPECT_EQ(store.GetInt("current_attempt"), 2);
  EXPECT_EQ(Logged("level_retry").size(), 1u);

  player.Solve();
  // Called while the solved board is still flying out, where a retry has to be ignored. The game
  // stays over, and the next board opens with attempt 1.
  Find<BlockGridPlayer>().RetryLevel();
  EXPECT_TRUE(GamePlayManager::Instance()->isGameOver);
  Player::WaitUntilReady();
  EXPECT_EQ(store.GetInt("current_attempt"), 1);
}

// The analytics count the loads of a level alone, which a retry from the button is not.
TEST_F(LevelFlowTest, EachStartOfABoardIsAnAttemptOnTheDisk) {
  // Reads back the values already written out, not the live store, so an attempt that was counted
  // but never flushed would show up here.
  const auto flushedAttempts = [this] {
    const engine::KeyValueStore flushed(store.saved);
    return std::pair(flushed.GetInt("current_attempt"), flushed.GetInt("attempt_id_1"));
  };
  Play({});
  EXPECT_EQ(flushedAttempts(), std::pair(1, 1));
  Click(FindObject("RetryButton"));
  EXPECT_EQ(flushedAttempts(), std::pair(2, 1));
  Kill();
  // A relaunch loads the level again and raises both counters, from (2, 1) to (3, 2), while the
  // retry button raised the first alone.
  Relaunch();
  Player::WaitUntilReady();
  EXPECT_EQ(flushedAttempts(), std::pair(3, 2));
  EXPECT_EQ(Logged("level_start").back().Get<int>("attempt_number"), 2);
}

TEST_F(LevelFlowTest, TheBoardOfAManHoleLevelWaitsForTheLids) {
  Launch({.editContent = [](Content& content, const Assets& assets) {
    WithBoard({.rows = {"AAA", "BBB", "..."}, .lidSet = content.lidSets.begin()->first})(content, assets);
  }});
  StepSeconds(8);
  // After eight seconds the board is still parked below the screen, and the arrival sound has not
  // been played.
  EXPECT_NEAR(FindObject("BoardContainer").transform().anchoredPosition().y, -1600, 0.01f);
  EXPECT_THAT(feedback.sounds, testing::Not(testing::Contains("truck_arrived")));

  Bus().Publish(ResetLevelMessage());
  Player::WaitUntilReady();
  EXPECT_NEAR(FindObject("BoardContainer").transform().anchoredPosition().y, 0, 0.01f);
  EXPECT_THAT(feedback.sounds, testing::Contains("truck_arrived"));
}

TEST_F(LevelFlowTest, ABoardLoadedOnItsOwnIsLevelOneAndLeavesTheSavedPosition) {
  Play({.position = {1, 1, 4}});
  player.DragToSolution(0);
  // Loads level one for display without touching the save, so {1, 1, 4} must still be there
  // afterwards.
  Find<BlockGridPlayer>().ResetLevelTargetLevelDirectly();
  Player::WaitUntilReady();
  EXPECT_EQ(TextOf("LevelText"), "Level 1");
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(0, 1));
  EXPECT_EQ(FlushedPosition(), LevelPosition(1, 1, 4));
}

TEST_F(LevelFlowTest, ThePausePopupsRetryRestartsTheBoardBeingPlayed) {
  Play({.position = {1, 1, 4}});
  player.DragToSolution(1);
  Bus().Publish(PausePopup::RetryMessage());
  EXPECT_EQ(Moves(), 10);
  EXPECT_EQ(TextOf("LevelText"), "Level 2");
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(0, 1));

  player.Solve();
  EXPECT_EQ(FlushedPosition(), LevelPosition(1, 2, 5));
  // The plain base type carries no setup that the game can start from, and it is refused with an
  // exception.
  EXPECT_THROW(Find<Gameplay>().StartGame(ISetupData()), std::invalid_argument);
}

TEST_F(LevelFlowTest, ARevivePurchasedInTheRetryPopupReopensTheBoard) {
  Play({});
  // Set by hand to get the state of a lost board without playing one.
  GamePlayManager::Instance()->isGameOver = true;
  Bus().Publish(ReviveFromRetryPopup(ReviveFromRetryPopup::ReviveType::purchased));
  player.DragToSolution(0);
  // The revive adds 10 moves to the 10 of the fresh board, and the drag takes one. The drag
  // counting at all shows that the board accepts input again.
  EXPECT_EQ(Moves(), 19);
}

TEST_F(LevelFlowTest, ASecondStartOfAnotherTypeKeepsTheManagerAndEndsOnce) {
  Play({});
  GamePlayManager::Instance()->StartGame(EGameplayType::Tutorial);
  Player::WaitUntilReady();
  RunOutOfMoves();
  // The second start changes the type on the existing manager. If it subscribed a second time,
  // running out of moves would open two screens and the count would be 4.
  EXPECT_EQ(GamePlayManager::Instance()->eGameplayType(), EGameplayType::Tutorial);
  EXPECT_EQ(ScreenCount(), 3);
}

TEST_F(LevelFlowTest, APauseHoldsTheFlyOutUntilItIsLifted) {
  Play({});
  player.Solve();
  Bus().Publish(PauseToggledMessage(true));
  // Three seconds are enough for the fly-out when nothing holds it, as the same wait after the
  // pause shows.
  StepSeconds(3);
  EXPECT_TRUE(GamePlayManager::Instance()->isGameOver);

  Bus().Publish(PauseToggledMessage(false));
  StepSeconds(3);
  EXPECT_FALSE(GamePlayManager::Instance()->isGameOver);
}

}  // namespace
}  // namespace com::Vantrel
