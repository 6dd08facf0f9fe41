#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "desktop/RunningGame.h"
#include "desktop/VirtualDisplay.h"
#include "engine/store/FileStore.h"
#include "level/GamePlayManager.h"
#include "platform/data/GameData.h"
#include "support/HeadlessGame.h"
#include "support/Player.h"
#include "support/Popups.h"

namespace desktop {
namespace {

using namespace com::Vantrel;
using support::Player;

/// The values are JSON texts.
using Fields = std::map<std::string, std::string>;

const Fields kLastBoardOfALevel = {{"current_Main_level", "0"}, {"current_Sub_level", "2"}, {"current_level", "2"}};

const Words kOtherKeys = {"current_attempt",
                          "attempt_id_2",
                          "attempt_id_3",
                          "is_tutorial_played",
                          "is_tutorial_played_for_colored_manhole",
                          "is_tutorial_played_for_non_colored_manhole",
                          "is_popup_shown_for_UnlockedBox2",
                          "FTUE",
                          "Resource_Coins",
                          "Resource_Poweup_PlusMoves",
                          "Resource_Powerup_Hint",
                          "Resource_Powerup_Resuffle",
                          "GameTrackerSaveComponent",
                          "USER_ID_KEY",
                          "FIRST_VERSOIN_KEY",
                          "FIRST_OPEN_KEY",
                          "SESSION_NUMBER_KEY",
                          "SESSION_START_TIME_KEY"};

std::string ToText(const Fields& fields) {
  Words members;
  for (const auto& [key, value] : fields) members.push_back(fmt::format("\"{}\": {}", key, value));
  return fmt::format("{{{}}}", fmt::join(members, ", "));
}

/// The real game on the real store, without a window.
class DamagedSave : public testing::Test, public support::TestHost {
 protected:
  /// Wins a board, goes on to the next, and finds that saved.
  void ExpectPlayable(const std::filesystem::path& saveFile, bool canBeSaved = true) {
    engine::FileStore file(saveFile, log);
    LocalServices services;
    const platform::GameData& data = support::Data();
    Game game({file, log, calendar, feedback, data.font(), data.sprites()}, services, data.folder());

    Player::WaitUntilReady();
    const LevelPosition next = LevelPosition::Saved().Next(*game.content().catalogue);
    support::WaitUntilHidden(PopupType::UnlockBoxPopup);
    Player().Solve();
    if (next.subLevel == 0) LeaveResultCard();
    Player::WaitUntilReady();

    EXPECT_EQ(LevelPosition::Saved(), next);
    EXPECT_EQ(game.runtime().failureCount(), 0) << testing::PrintToString(log.errors);
    if (canBeSaved) {
      EXPECT_EQ(engine::FileStore(saveFile, log).GetInt("current_level"), next.level);
    }
  }

  void ExpectPlayableFrom(const std::string& text) {
    SCOPED_TRACE(text.substr(0, 1000));
    const support::TemporaryFolder folder;
    folder.Write("save.json", text);
    ExpectPlayable(folder / "save.json");
  }

 private:
  static void LeaveResultCard() {
    const auto isLeft = [] {
      const engine::SceneObject& button = support::HeadlessGame::FindObject("ContinueButton");
      if (button.IsActive()) support::HeadlessGame::Click(button);
      return !GamePlayManager::Instance()->isGameOver;
    };
    ASSERT_TRUE(support::StepUntil(isLeft));
  }
};

TEST_F(DamagedSave, AFileThatIsNoSaveGivesAPlayableGame) {
  const std::string whole = ToText(kLastBoardOfALevel);
  const std::string deep = "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  for (const std::string& text : Words{"", whole.substr(0, whole.size() / 2), {"\xff\0\x01{", 4}, "[2]", deep}) {
    ExpectPlayableFrom(text);
  }
}

TEST_F(DamagedSave, AnyValueInThePositionGivesAPlayableGame) {
  for (const auto& [key, sound] : kLastBoardOfALevel) {
    for (const std::string value : {"-2147483648", "2147483647", "\"2\""}) {
      Fields fields = kLastBoardOfALevel;
      fields[key] = value;
      ExpectPlayableFrom(ToText(fields));
    }
  }
}

TEST_F(DamagedSave, AnyValueInTheOtherKeysGivesAPlayableGame) {
  for (const std::string value : {"-2147483648", "2147483647", "4294967296", "[null, 1.5]", R"("{} %s \u0000")",
                                  R"("9999-12-31 23:59:59")", R"("0000-99-99 99:99:99")"}) {
    Fields fields = kLastBoardOfALevel;
    fields["last_level_id"] = "\"2\"";  // or the count of attempts would begin anew
    for (const std::string& key : kOtherKeys) fields[key] = value;
    ExpectPlayableFrom(ToText(fields));
  }
}

// Not even root can make a file in /proc: in the first home the save folder cannot be written, in the second none
// can be made. The player is told before play, and plays on.
TEST_F(DamagedSave, AFolderThatCannotBeWrittenGivesAPlayableGameAndThePlayerIsTold) {
  ExpectPlayable("/proc/save.json", /*canBeSaved=*/false);

  const Home unwritable;
  std::filesystem::create_directory_symlink("/proc", unwritable.gameFolder());
  const Home cannotBeMade(std::filesystem::path("/proc"));
  const std::pair<const Home*, std::string> cases[] = {
      {&unwritable,
       fmt::format("snugload: Your progress will not be saved: {} cannot be written \\(No such file or directory\\)\\. "
                   "You can play all the same\\.\n",
                   unwritable.gameFolder().string())},
      {&cannotBeMade,
       "snugload: Your progress will not be saved: /proc/snugload cannot be made \\(No such file or directory\\)\\. "
       "You can play all the same\\.\n"},
  };
  for (const auto& [home, printed] : cases) {
    Process game({BuiltProgram()}, GameEnvironment(*home, kNoWindow));
    // Nothing is written where the player was told that nothing would be kept, not even a failed write's line.
    WaitUntil("the messages",
              [&] { return game.HasEnded() || testing::Matches(testing::MatchesRegex(printed))(game.Printed()); });
    game.Send(SIGTERM);
    EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
    EXPECT_THAT(game.Printed(), testing::MatchesRegex(printed));
  }
}

/// Whether a window of the game's stands on the display with another size than that.
bool ShowsAWindowOtherThan(const VirtualDisplay& display, engine::Vec2i size) {
  try {
    return display.ShowsAGameWindow() && display.WindowSize() != size;
  } catch (const std::runtime_error&) {
    return false;  // gone between the two looks
  }
}

// For one who started the game from the desktop, who would not see standard error.
TEST(UnwritableFolder, IsToldInAWindowBeforePlayAndPlayIsTheirChoice) {
  SKIP_UNLESS_A_DISPLAY_CAN_START();
  const Home home;
  std::filesystem::create_directory_symlink("/proc", home.gameFolder());
  const VirtualDisplay display;
  for (const bool isPlayed : {true, false}) {
    SCOPED_TRACE(isPlayed ? "played" : "not played");
    Process game({BuiltProgram()}, GameEnvironment(home, display.Variable()));
    WaitUntil("the message box", [&] { return game.HasEnded() || display.ShowsAGameWindow(); });
    ASSERT_TRUE(display.ShowsAGameWindow()) << "No message box, and it printed: " << game.Printed();
    const engine::Vec2i box = display.WindowSize();
    if (isPlayed) {
      display.SaveWindow("unwritable-folder");
      display.Click(box - engine::Vec2i(88, 52));
      WaitUntil("the game's window", [&] { return game.HasEnded() || ShowsAWindowOtherThan(display, box); });
      game.Send(SIGTERM);
      EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS) << game.Printed();
    } else {
      display.CloseWindow();
      EXPECT_EQ(game.WaitForEnd(), EXIT_FAILURE);
      EXPECT_FALSE(ShowsAWindowOtherThan(display, box));
    }
    EXPECT_THAT(game.Printed(), testing::StartsWith("snugload: Your progress will not be saved: "));
  }
}

/// How often its threads have woken: their context switches, of a thread that waited and of one put aside alike.
long WakeUpsOf(const Process& program) {
  long total = 0;
  for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", program.id()))) {
    std::ifstream status(thread.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.find("ctxt_switches:") != std::string::npos) total += std::stol(line.substr(line.find(':') + 1));
    }
  }
  return total;
}

/// Whether a tracer follows this program, and so the game that it starts, waking it at each of its system calls.
bool IsTraced() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("TracerPid:")) return std::stol(line.substr(line.find(':') + 1)) != 0;
  }
  return false;
}

// A player may read it for as long as they like, and meanwhile it should cost no more than a still board: at most two
// wake-ups a second.
TEST(UnwritableFolder, TheWindowBeforePlayRestsWhileItIsRead) {
  SKIP_UNLESS_A_DISPLAY_CAN_START();
  if (IsTraced()) GTEST_SKIP() << "Under a tracer, which wakes the game at each system call, wake-ups are not its own";
  using namespace std::chrono_literals;
  const Home home;
  std::filesystem::create_directory_symlink("/proc", home.gameFolder());
  const VirtualDisplay display;
  Process game({BuiltProgram()}, GameEnvironment(home, display.Variable()));
  WaitUntil("the message box", [&] { return game.HasEnded() || display.ShowsAGameWindow(); });
  ASSERT_TRUE(display.ShowsAGameWindow()) << "No message box, and it printed: " << game.Printed();
  std::this_thread::sleep_for(500ms);  // for it to be drawn
  ASSERT_FALSE(game.HasEnded()) << game.Printed();
  const long before = WakeUpsOf(game);
  std::this_thread::sleep_for(3s);
  EXPECT_LE(WakeUpsOf(game) - before, 2 * 3) << "wake-ups in 3 s";
  game.Send(SIGTERM);
  EXPECT_EQ(game.WaitForEnd(), EXIT_FAILURE) << "not played";
}

// On a screen as narrow as a phone's, a window as wide as its longest path would put its ends and its button off it.
TEST(UnsavedPlay, IsToldInAWindowThatFitsANarrowScreen) {
  SKIP_UNLESS_A_DISPLAY_CAN_START();
  const engine::Vec2i screen{540, 960};
  const VirtualDisplay display(screen);
  // With a path longer than the narrow screen is wide, as a player's may be.
  const Home outer;
  const Home unwritable(outer.path() / "a-folder-of-a-long-name" / "share");
  create_directories(unwritable.path());
  std::filesystem::create_directory_symlink("/proc", unwritable.gameFolder());
  const Home linked;
  create_directory(linked.gameFolder());
  std::filesystem::create_symlink(outer.path() / "elsewhere", linked.saveFile());
  const std::pair<const Home*, std::string> cases[] = {{&unwritable, "cannot be written"},
                                                       {&linked, "is a symbolic link"}};
  for (const auto& [home, why] : cases) {
    SCOPED_TRACE(why);
    Process game({BuiltProgram()}, GameEnvironment(*home, display.Variable()));
    WaitUntil("the message box", [&] { return game.HasEnded() || display.ShowsAGameWindow(); });
    ASSERT_TRUE(display.ShowsAGameWindow()) << "No message box, and it printed: " << game.Printed();
    ASSERT_THAT(game.Printed(), testing::HasSubstr(why)) << "told before the window shows";
    const engine::Vec2i box = display.WindowSize();
    const engine::Vec2i corner = display.WindowPosition();
    EXPECT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x + box.x <= screen.x && corner.y + box.y <= screen.y)
        << fmt::format("{}x{} at {}, {}", box.x, box.y, corner.x, corner.y);
    display.SaveWindow(fmt::format("unsaved-on-a-narrow-screen-{}", home == &linked ? "link" : "folder"));
    display.Click(box - engine::Vec2i(88, 52));
    WaitUntil("the game's window", [&] { return game.HasEnded() || ShowsAWindowOtherThan(display, box); });
    game.Send(SIGTERM);
    EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS) << game.Printed();
    EXPECT_THAT(game.Printed(), testing::StartsWith("snugload: Your progress will not be saved: "));
  }
}

}  // namespace
}  // namespace desktop
