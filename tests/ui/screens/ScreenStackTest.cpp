/*
 * Drives the whole game through its screens and compares the names of the active ones with what
 * the last navigation should have left. A test starts the game first, with Launch, Play or Lose,
 * and then navigates by a button, by the result screen or by the ScreenManager singleton itself.
 * Shown reads the outcome from the scene, not from the manager's stack.
 */
#include "engine/canvas/Slider.h"
#include "support/FlowTest.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/ScreenData.h"
#include "ui/screens/ScreenManager.h"

namespace com::Vantrel {
namespace {

using namespace support;
using testing::ElementsAre;

class ScreenStackTest : public FlowTest {
 protected:
  static ScreenManager& screens() { return *ScreenManager::Instance(); }
  static ResultScreen& result() { return Find<ResultScreen>(); }

  /// Back to front.
  static std::vector<std::string> Shown() {
    // Inactive screens are skipped, so a covered screen is listed just when it stays active below,
    // as the game does under the result.
    std::vector<std::string> names;
    for (const auto& screen : FindObject("Screens").children()) {
      if (screen->IsActive()) names.push_back(screen->name());
    }
    return names;
  }

  void Lose() {
    Play({});
    RunOutOfMoves();
    WaitForResult();
  }
};

TEST_F(ScreenStackTest, TheGameOpensHalfASecondAfterTheLoadingBarIsFull) {
  Launch();
  LoadingScreen& loading = Find<LoadingScreen>();
  const float loadingTime = loading.config().loadingTime;
  StepSeconds(loadingTime / 2);
  EXPECT_NEAR(loading.references().loadingBar->value(), 0.5f, 0.03f);

  // This comes to 0.4 s after the full bar and the next step to 0.6 s, so the half second is
  // bracketed with 0.1 s to spare on both sides.
  StepSeconds(loadingTime / 2 + 0.4f);
  EXPECT_THAT(Shown(), ElementsAre("LoadingScreen"));
  StepSeconds(0.2f);
  EXPECT_THAT(Shown(), ElementsAre("GameScreen"));
}

TEST_F(ScreenStackTest, ANavigationWithNowhereToGoThrowsAndChangesNothing) {
  Launch();
  EXPECT_THAT([] { screens().GoBack(); }, testing::ThrowsMessage<std::exception>("No screens to go back to"));
  EXPECT_THAT([] { screens().OpenScreen(std::make_shared<DefaultScreenData>(ScreenID::Invalid)); },
              testing::ThrowsMessage<std::exception>("Screen not found"));
  // The one screen from the launch is still there, so both calls threw before they touched the
  // stack.
  EXPECT_EQ(screens().GetActiveScreens().size(), 1u);
}

TEST_F(ScreenStackTest, TheResultLiesOverTheGameAndTakesItsInput) {
  Lose();
  EXPECT_THAT(Shown(), ElementsAre("GameScreen", "ResultScreen"));
  Click(FindObject("FreeCoinsButton"));
  Step(10);
  EXPECT_FALSE(engine::Application::IsPaused());
}

TEST_F(ScreenStackTest, TheLastNavigationAskedForWinsAndTheMenuLeadsBackToTheGame) {
  Lose();
  result().GoBack();
  // Both requests come before the result has closed. The second replaces the first, so closing
  // leads to the menu and not to the game.
  result().NavigateToScreen(std::make_shared<MenuScreenData>());
  WaitForResultToClose();
  EXPECT_THAT(Shown(), ElementsAre("MenuScreen"));

  Click(FindObject("PlayButton"));
  EXPECT_THAT(Shown(), ElementsAre("GameScreen"));
  player.Solve();
  EXPECT_EQ(FlushedPosition().level, 1);
}

TEST_F(ScreenStackTest, GoingBackByForceRunsTheHooksAtOnce) {
  Lose();
  // Earlier screens have logged events too, so just the difference counts.
  const std::size_t screenEvents = Logged("screen_event").size();
  result().ForceGoBack();
  // No frame is stepped after the forced return: the screens, the refilled moves and the event
  // must all be done within the call.
  EXPECT_THAT(Shown(), ElementsAre("GameScreen"));
  EXPECT_EQ(Moves(), 10);
  EXPECT_EQ(Logged("screen_event").size(), screenEvents + 1);
}

TEST_F(ScreenStackTest, AScreenThatIsPushedTwiceShowsUntilItIsPoppedTwice) {
  Play({});
  screens().OpenScreen(std::make_shared<MenuScreenData>());
  screens().OpenScreen(std::make_shared<MenuScreenData>());
  EXPECT_THAT(Shown(), ElementsAre("MenuScreen"));
  // This pops one of the two menu entries, and the other keeps the menu showing.
  screens().GoBack();
  EXPECT_THAT(Shown(), ElementsAre("MenuScreen"));
  screens().GoBack();
  EXPECT_THAT(Shown(), ElementsAre("GameScreen"));
}

// Walks through every screen with the shipped levels, and leaves a picture of each to look at.
TEST_F(ScreenStackTest, EveryScreenIsReachedAndPictured) {
  Launch();
  StepSeconds(0.7f);
  SaveScreen("screen_loading");
  Player::WaitUntilReady();
  StepSeconds(0.5f);
  SaveScreen("screen_first_level");

  Launch({.saved = {
              {"current_Main_level", 3}, {"current_Sub_level", 3}, {"current_level", 12}, {"Resource_Coins", 1250}}});
  Player::WaitUntilReady();
  player.DragToSolution(0);
  StepSeconds(0.5f);
  SaveScreen("screen_game");

  RunOutOfMoves();
  WaitForResult();
  SaveScreen("screen_lost");
  Click(FindObject("TryAgainButton"));
  player.Solve();
  // Taken before the wait for the result, while the finished board is still uncovered.
  StepSeconds(0.3f);
  SaveScreen("screen_board_full");

  WaitForResult();
  StepSeconds(0.5f);
  SaveScreen("screen_won", {1080, 1920});
  Click(FindObject("ContinueButton"));
  StepSeconds(0.7f);
  SaveScreen("screen_coins");
  WaitForResultToClose();
  // The saved 1250 coins plus 50 for the win.
  EXPECT_EQ(Coins(), 1300);

  screens().OpenScreen(std::make_shared<MenuScreenData>());
  Step();
  SaveScreen("screen_menu");
}

}  // namespace
}  // namespace com::Vantrel
