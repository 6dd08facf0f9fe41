#include <chrono>
#include <csignal>
#include <optional>
#include <random>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/inotify.h>
#include <unistd.h>

#include "desktop/MousePlayer.h"
#include "engine/store/Files.h"

namespace desktop {
namespace {

/// Has the kernel kill a process, or send it another signal, the moment that something happens in a folder or to a
/// file, before the process can take another step.
class Tripwire final {
 public:
  Tripwire(const std::filesystem::path& watched, std::uint32_t event, const Process& victim, int signal = SIGKILL) {
    const bool isSet = fcntl(_watcher, F_SETFL, O_ASYNC) == 0 && fcntl(_watcher, F_SETOWN, victim.id()) == 0 &&
                       fcntl(_watcher, F_SETSIG, signal) == 0 &&
                       inotify_add_watch(_watcher, watched.c_str(), event) >= 0;
    if (!isSet) throw std::system_error(errno, std::generic_category(), "The folder cannot be watched");
  }
  Tripwire(const Tripwire&) = delete;
  ~Tripwire() { close(_watcher); }

 private:
  int _watcher = inotify_init1(IN_CLOEXEC);
};

/// What writes that a kill cut short have left beside the file of that name.
std::vector<std::string> CutShortWrites(const Home& home, const std::string& file = "save.json") {
  std::vector<std::string> names;
  const std::regex pattern(std::regex_replace(file, std::regex(R"(\.)"), R"(\.)") + R"(\.~tmp~[A-Za-z0-9]{12})");
  for (const auto& entry : std::filesystem::directory_iterator(home.gameFolder())) {
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, pattern)) names.push_back(name);
  }
  return names;
}

/// What save.json holds, read as it stands, whatever else is beside it.
nlohmann::json SaveAsItStands(const Home& home) {
  return nlohmann::json::parse(engine::ReadFile(home.saveFile()).value_or(""), nullptr, /*allow_exceptions=*/false);
}

/// A player in a real window on the second board, with coins, ready to win it.
class Kill : public testing::Test {
 protected:
  static constexpr int kCoins = 70;

  static engine::KeyValueStore::Values SecondBoardWithCoins() {
    auto values = SaveAt({0, 1, 1});
    values["Resource_Coins"] = kCoins;
    return values;
  }

  struct Played {
    const VirtualDisplay display;
    const Home home{SecondBoardWithCoins()};
    RunningGame game{home, display.Variable()};
    MousePlayer player{display, game, Rehearsal({0, 1, 1})};
  };

  // Made here rather than with the test, so that a machine where no display can start skips rather than fails.
  void SetUp() override {
    SKIP_UNLESS_A_DISPLAY_CAN_START();
    _played.emplace();
  }

  Played& played() { return *_played; }

  void ExpectRelaunchAtOrAfter(int level) {
    const Home& home = played().home;
    ASSERT_EQ(played().game.process().WaitForEnd(), -SIGKILL);
    RunningGame relaunched(home, kNoWindow);
    relaunched.WaitForBoard();
    relaunched.process().Send(SIGTERM);
    relaunched.ExpectCleanEnd();
    EXPECT_GE(home.SavedLevel(), level);
    EXPECT_EQ(home.SavedInt("Resource_Coins"), kCoins);
    EXPECT_THAT(CutShortWrites(home), testing::IsEmpty());
    EXPECT_THAT(CutShortWrites(home, "save.json.bak"), testing::IsEmpty());
  }

 private:
  std::optional<Played> _played;
};

TEST_F(Kill, WhileTheTruckLeavesKeepsTheWin) {
  auto& [display, home, game, player] = played();
  player.PlayUpToTheLastDrop();
  game.Await("Handling event: level_session_summary", [&] { display.Release(); });
  game.process().Send(SIGKILL);
  ExpectRelaunchAtOrAfter(2);
}

/// A step of a save, by what the kernel tells of it first.
struct Moment {
  std::string name;
  std::uint32_t event;
  bool isOnTheSave = false;     ///< told of save.json itself, rather than of the folder
  bool isSaveReplaced = false;  ///< the fresh file has taken save.json's name
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class KillWhileSaving : public Kill, public testing::WithParamInterface<Moment> {};

// The win's save, killed right after one step: save.json holds a complete save throughout, and the relaunch finds
// the win or the save before it, with nothing left over.
TEST_P(KillWhileSaving, LosesNothingThatWasSavedBefore) {
  const Moment& moment = GetParam();
  auto& [display, home, game, player] = played();
  player.PlayUpToTheLastDrop();
  {
    const Tripwire tripwire(moment.isOnTheSave ? home.saveFile() : home.gameFolder(), moment.event, game.process());
    display.Release();
    game.process().WaitForEnd();
  }
  EXPECT_TRUE(SaveAsItStands(home).contains("current_level"));
  ASSERT_THAT(CutShortWrites(home), testing::SizeIs(moment.isSaveReplaced ? 0 : 1));
  ExpectRelaunchAtOrAfter(moment.isSaveReplaced ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(, KillWhileSaving,
                         testing::Values(Moment{"Opened", IN_OPEN}, Moment{"Written", IN_CLOSE_WRITE},
                                         Moment{"BackupLinked", IN_ATTRIB, true, false},
                                         Moment{"BackupRenamed", IN_MOVE},
                                         // Nothing in the folder is opened only to read, but the folder to sync it.
                                         Moment{"SavedAndSynced", IN_CLOSE_NOWRITE, false, true}),
                         [](const auto& moment) { return moment.param.name; });

TEST(KillDuringTheFirstLaunch, WhileTheIdIsWrittenLeavesNothingForGood) {
  const Home home(SaveAt({0, 1, 1}));
  {
    Process game({BuiltProgram()}, GameEnvironment(home, kNoWindow));
    // The lock and the log stay open: the first file closed after writing is the id's fresh file.
    const Tripwire tripwire(home.gameFolder(), IN_CLOSE_WRITE, game);
    ASSERT_EQ(game.WaitForEnd(), -SIGKILL);
  }
  ASSERT_THAT(CutShortWrites(home, "device-id"), testing::SizeIs(1));

  RunningGame relaunched(home, kNoWindow);
  relaunched.WaitForBoard();
  relaunched.process().Send(SIGTERM);
  relaunched.ExpectCleanEnd();
  EXPECT_THAT(CutShortWrites(home, "device-id"), testing::IsEmpty());
  EXPECT_TRUE(std::filesystem::is_regular_file(home.gameFolder() / "device-id"));
}

// From the last drop of a level to a second after Continue has paid, one kill in each stretch of that time: the
// truck's fly-out, the result screen, and the payment. Continue is pressed all along, as an impatient player would.
// The moment within each stretch is drawn afresh at each run, and a failure names it.
TEST(KillAtRandom, AfterALevelsLastDropLosesNoCoinAndPaysOnce) {
  SKIP_UNLESS_A_DISPLAY_CAN_START();
  struct Stretch {
    std::string name;
    std::string start;  ///< what the game logs as it begins
    int milliseconds;   ///< about how long it lasts
  };
  const Stretch stretches[] = {{"the truck's fly-out", "Handling event: level_session_summary", 2000},
                               {"the result screen", "Handling event: level_out_of_play", 1000},
                               {"the payment", "Handling event: resource_event", 1000}};
  constexpr int kCoins = 70;
  constexpr int kCoinsForLevel = 50;
  const VirtualDisplay display;
  const Rehearsal lastBoard({0, 2, 2});
  std::mt19937 random{std::random_device()()};
  std::vector<std::string> moments;

  for (const Stretch& stretch : stretches) {
    auto saved = SaveAt({0, 2, 2});
    saved["Resource_Coins"] = kCoins;
    saved["is_popup_shown_for_UnlockedBox2"] = 1;  // so that no popup stands between the launch and play
    const Home home(saved);
    RunningGame game(home, display.Variable());
    MousePlayer player(display, game, lastBoard);
    player.PlayUpToTheLastDrop();

    const std::chrono::milliseconds delay{std::uniform_int_distribution(0, stretch.milliseconds)(random)};
    const std::string moment = fmt::format("{} ms into {}", delay.count(), stretch.name);
    SCOPED_TRACE("killed " + moment);
    const int startsBefore = game.TimesLogged(stretch.start);
    display.Release();
    game.WaitFor(stretch.name, [&] {
      player.ClickContinue();
      return game.TimesLogged(stretch.start) > startsBefore;
    });
    for (const auto end = std::chrono::steady_clock::now() + delay; std::chrono::steady_clock::now() < end;) {
      player.ClickContinue();
    }
    game.process().Send(SIGKILL);
    ASSERT_EQ(game.process().WaitForEnd(), -SIGKILL);
    const bool wasPaid = home.SavedInt("Resource_Coins") != kCoins;
    moments.push_back(fmt::format("{}, {}", moment, wasPaid ? "paid" : "unpaid"));

    RunningGame relaunched(home, kNoWindow);
    relaunched.WaitForBoard();
    relaunched.process().Send(SIGTERM);
    relaunched.ExpectCleanEnd();
    EXPECT_EQ(home.SavedLevel(), 3);
    EXPECT_EQ(home.SavedInt("Resource_Coins"), kCoins + kCoinsForLevel);
  }
  RecordProperty("killedAt", fmt::format("{}", fmt::join(moments, "; ")));
}

// A launch that finds a win unpaid pays it once the game screen has come into view. Killed at a moment drawn afresh
// from the game screen's opening to a little after the payment, the launch leaves the coins either owed or paid,
// and the next one pays what is still owed: once in all.
TEST(KillAtRandom, AroundTheLaunchsPaymentPaysOnce) {
  constexpr int kCoins = 70;
  constexpr int kCoinsForLevel = 50;
  constexpr int kRuns = 3;
  std::mt19937 random{std::random_device()()};
  std::vector<std::string> moments;
  for (int run = 0; run < kRuns; ++run) {
    auto saved = SaveAt({1, 0, 3});
    saved["Resource_Coins"] = kCoins;
    saved["level_reward_owed"] = kCoinsForLevel;
    const Home home(saved);
    RunningGame game(home, kNoWindow);
    const std::chrono::milliseconds delay{std::uniform_int_distribution(0, 1000)(random)};
    SCOPED_TRACE(fmt::format("killed {} ms after the game screen opened", delay.count()));
    game.WaitFor("the game screen", [&] { return game.TimesLogged("Handling event: screen_event") >= 2; });
    std::this_thread::sleep_for(delay);
    game.process().Send(SIGKILL);
    ASSERT_EQ(game.process().WaitForEnd(), -SIGKILL);
    const bool wasPaid = home.SavedInt("Resource_Coins") != kCoins;
    EXPECT_EQ(home.SavedInt("Resource_Coins") + home.SavedInt("level_reward_owed"), kCoins + kCoinsForLevel);
    moments.push_back(fmt::format("{} ms, {}", delay.count(), wasPaid ? "paid" : "unpaid"));

    RunningGame relaunched(home, kNoWindow);
    relaunched.WaitForBoard();
    relaunched.WaitFor("the payment", [&] { return home.SavedInt("Resource_Coins") != kCoins; });
    relaunched.process().Send(SIGTERM);
    relaunched.ExpectCleanEnd();
    EXPECT_EQ(home.SavedInt("Resource_Coins"), kCoins + kCoinsForLevel);
    EXPECT_EQ(home.SavedInt("level_reward_owed"), 0);
  }
  RecordProperty("killedAt", fmt::format("{}", fmt::join(moments, "; ")));
}

// The first that a launch does in the folder is to open the lock, before there is a window or a game. As the desktop
// sends them at a logout, or a terminal that closes.
TEST(SignalAtLaunch, EndsTheGameInOrder) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const Home home(SaveAt({0, 1, 1}));
    Process game({BuiltProgram()}, GameEnvironment(home, kNoWindow));
    {
      const Tripwire tripwire(home.gameFolder(), IN_OPEN, game, signal);
      EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
    }
    EXPECT_EQ(game.Printed(), "");
    EXPECT_EQ(home.SavedLevel(), 1);
  }
}

TEST(KillAfterTheUnlockPopup, LeavesItShown) {
  const Home home(SaveAt({0, 2, 2}));
  RunningGame game(home, kNoWindow);
  game.WaitForBoard();  // which is logged after the popup has come up
  ASSERT_EQ(game.TimesLogged("Called POPUP SHOW=  UnlockBoxPopup"), 1);
  game.process().Send(SIGKILL);
  ASSERT_EQ(game.process().WaitForEnd(), -SIGKILL);
  EXPECT_EQ(home.SavedInt("is_popup_shown_for_UnlockedBox2"), 1);
}

}  // namespace
}  // namespace desktop
