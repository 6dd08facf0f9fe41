#include <csignal>
#include <optional>

#include <gmock/gmock.h>

#include "desktop/MousePlayer.h"
#include "desktop/SoundServer.h"

namespace desktop {
namespace {

/// A player in a real window, with sound through a server of the test's own, on the last board of a level. Its win
/// shows the result screen, which pays the level's coins when it is left, also by a quit.
class StalledSound : public testing::Test {
 protected:
  static constexpr int kCoins = 70;
  static constexpr int kCoinsForLevel = 50;

  static engine::KeyValueStore::Values LastBoardWithCoins() {
    auto values = SaveAt({0, 2, 2});
    values["Resource_Coins"] = kCoins;
    values["is_popup_shown_for_UnlockedBox2"] = 1;  // so that no popup stands between the launch and play
    return values;
  }

  struct Played {
    const VirtualDisplay display;
    SoundServer server;
    const Home home{LastBoardWithCoins()};
    RunningGame game{home, display.Variable(), BuiltProgram(), server.Variables()};
    MousePlayer player{display, game, Rehearsal({0, 2, 2})};
  };

  // Made here rather than with the test, so that a machine where either cannot start skips rather than fails.
  void SetUp() override {
    SKIP_UNLESS_A_DISPLAY_CAN_START();
    SKIP_UNLESS_A_SOUND_SERVER_CAN_START();
    _played.emplace();
  }

  Played& played() { return *_played; }

  void WinUpToTheResultScreen() {
    auto& [display, server, home, game, player] = played();
    game.Await("Handling event: screen_event", [&] { player.Win(); });
  }

  /// As at a logout: the quit keeps the win and the coins that the result screen pays as it is left.
  void ExpectTheQuitToKeepAll() {
    auto& [display, server, home, game, player] = played();
    game.process().Send(SIGTERM);
    EXPECT_EQ(game.process().WaitForEnd(), EXIT_SUCCESS);
    EXPECT_EQ(home.SavedLevel(), 3);
    EXPECT_EQ(home.SavedInt("Resource_Coins"), kCoins + kCoinsForLevel);
  }

 private:
  std::optional<Played> _played;
};

// As a hung server or a switch of devices does while the game is silent. The next sound waits on the server to open
// the device, until it gives up, and the game plays on meanwhile: no pick-up nor drop of the board waited for that.
TEST_F(StalledSound, WhileSilentHoldsUpNoDropNorTheQuit) {
  auto& [display, server, home, game, player] = played();
  game.WaitFor("silence", [&] { return server.Streams() == 0; });
  server.Stop();
  WinUpToTheResultScreen();
  EXPECT_EQ(game.TimesLogged("The sound card could not be opened again"), 0) << "the board waited on the sound";
  ExpectTheQuitToKeepAll();
}

// The device is open, and the thread that feeds it hangs on the server.
TEST_F(StalledSound, WhileASoundPlaysLosesNotTheQuit) {
  auto& [display, server, home, game, player] = played();
  WinUpToTheResultScreen();
  game.WaitFor("the result's sound", [&] { return server.Streams() > 0; });
  server.Stop();
  ExpectTheQuitToKeepAll();
}

}  // namespace
}  // namespace desktop
