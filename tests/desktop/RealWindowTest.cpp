#include <csignal>
#include <cstring>

#include <gmock/gmock.h>

#include "desktop/MousePlayer.h"

namespace desktop {
namespace {

TEST(RealWindow, BoardsAreWonWithTheMouseAtAnySizeAndARelaunchResumes) {
  SKIP_UNLESS_A_DISPLAY_CAN_START();
  const VirtualDisplay display;
  const Home home;
  RunningGame game(home, display.Variable());
  MousePlayer(display, game, Rehearsal({0, 0, 0})).Win();

  display.ResizeWindow({780, 480});
  MousePlayer(display, game, Rehearsal({0, 1, 1})).Win();
  display.CloseWindow();
  game.ExpectCleanEnd();
  ASSERT_EQ(home.SavedLevel(), 2);

  RunningGame relaunched(home, display.Variable());
  MousePlayer third(display, relaunched, Rehearsal({0, 2, 2}));
  // The result card pays when it is left, so only a quit in order brings the coins.
  relaunched.Await("Handling event: screen_event", [&] { third.Win(); });
  EXPECT_EQ(home.SavedInt("Resource_Coins"), 0);
  display.CloseWindow();
  relaunched.ExpectCleanEnd();
  EXPECT_EQ(home.SavedLevel(), 3);
  EXPECT_GT(home.SavedInt("Resource_Coins"), 0);
}

TEST(RealWindow, WithoutADisplayThereIsOneMessage) {
  for (const std::string display : {"DISPLAY=", "DISPLAY=:54321"}) {
    const Home home;
    RunningGame game(home, display);
    EXPECT_EQ(game.process().WaitForEnd(), EXIT_FAILURE);
    EXPECT_EQ(game.process().Printed(), "snugload: There is no display to open a window on.\n");
  }
}

TEST(RealWindow, ASignalQuitsInOrder) {
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    // A box is unlocked on this board, and that it has been announced is saved.
    const Home home(SaveAt({0, 2, 2}));
    RunningGame game(home, kNoWindow);
    game.WaitForBoard();
    game.process().Send(signal);
    SCOPED_TRACE(strsignal(signal));
    game.ExpectCleanEnd();
    EXPECT_EQ(home.SavedInt("is_popup_shown_for_UnlockedBox2"), 1);
  }
}

}  // namespace
}  // namespace desktop
