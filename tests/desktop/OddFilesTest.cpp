#include <csignal>
#include <map>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "desktop/RunningGame.h"
#include "desktop/TracedGame.h"
#include "engine/store/Files.h"
#include "support/OddFiles.h"

namespace desktop {
namespace {

using support::Odd;

using Placement = std::vector<std::pair<std::string, Odd>>;

/// The game flushes this once the first board is set up.
bool HasSaved(const Home& home) {
  return engine::ReadOwnFile(home.saveFile()).value_or("").find("current_attempt") != std::string::npos;
}

TEST(OddFiles, NothingAtTheGamesFileNamesIsFollowedWaitedOnOrInTheWay) {
  const std::pair<Placement, std::string> cases[] = {
      {{{"snugload.log", Odd::LinkToAFile}, {"device-id", Odd::LinkToAFile}, {"save.json.tmp", Odd::LinkToAFile}}, ""},
      {{{"snugload.log", Odd::Pipe},
        {"device-id", Odd::Pipe},
        {"save.json.tmp", Odd::Folder},
        {"save.json.bak", Odd::Folder}},
       "error: [^\n]+/save.json.bak cannot be read. It is set aside, so that the backup can be kept.\n"},
      // Read or held, but never written through: the backup is replaced by a rename, which leaves the other name, and
      // the log starts a file of its own.
      {{{"snugload.log", Odd::SecondNameOfAFile},
        {"device-id", Odd::SecondNameOfAFile},
        {"save.json.bak", Odd::SecondNameOfAFile},
        {"snugload.lock", Odd::SecondNameOfAFile}},
       ""},
  };
  for (const auto& [placement, printed] : cases) {
    const Home home(SaveAt({0, 1, 1}));
    const std::filesystem::path elsewhere = home.path() / "elsewhere";
    std::ofstream(elsewhere) << "not the game's";
    for (const auto& [name, odd] : placement) support::MakeOdd(odd, home.gameFolder() / name, elsewhere);

    Process game({BuiltProgram()}, GameEnvironment(home, kNoWindow));
    WaitUntil("the first save", [&] { return game.HasEnded() || HasSaved(home); });
    game.Send(SIGTERM);
    EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
    EXPECT_THAT(game.Printed(), testing::MatchesRegex(printed));
    EXPECT_EQ(engine::ReadFile(elsewhere), "not the game's");
    EXPECT_EQ(home.SavedLevel(), 1);
  }
}

const std::pair<std::string, Odd> kAtTheLock[] = {
    {"elsewhere", Odd::LinkToAFile}, {"missing", Odd::LinkToAFile}, {"", Odd::Pipe}, {"", Odd::Folder}};

/// What stands at a name, to tell whether it is still the same.
std::string Identity(const std::filesystem::path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0) return "nothing";
  std::error_code ignored;
  return fmt::format("{} {} {}", status.st_ino, status.st_mode, std::filesystem::read_symlink(file, ignored).string());
}

// A copy that moved what it found there could move another copy's lock as well, and let two copies play.
TEST(OddFiles, AtTheLocksNameAreLeftThereAndTheGameSaysWhatToDo) {
  for (const auto& [target, odd] : kAtTheLock) {
    SCOPED_TRACE(fmt::format("{} to {}", static_cast<int>(odd), target));
    const Home home(SaveAt({0, 1, 1}));
    const std::filesystem::path elsewhere = home.path() / "elsewhere";
    std::ofstream(elsewhere) << "not the game's";
    const std::filesystem::path lock = home.gameFolder() / "snugload.lock";
    support::MakeOdd(odd, lock, home.path() / target);
    const std::string before = Identity(lock);
    const std::string save = engine::ReadFile(home.saveFile()).value();

    Process game({BuiltProgram()}, GameEnvironment(home, kNoWindow));
    EXPECT_EQ(game.WaitForEnd(), EXIT_FAILURE);
    EXPECT_THAT(game.Printed(), testing::MatchesRegex(fmt::format("snugload: The game cannot start: {} is a [^\n]+, "
                                                                  "not the game's lock[^\n]+move it away[^\n]+\n",
                                                                  lock.string())));
    EXPECT_EQ(Identity(lock), before);
    EXPECT_EQ(engine::ReadFile(elsewhere), "not the game's");
    EXPECT_EQ(engine::ReadFile(home.saveFile()), save);
  }
}

// B stalls before each rename, A starts a little after it and C later still: where copies moved what they found at
// the lock's name, this let A and C each hold a lock file of their own, and B's lock take the link's place.
TEST(OddFiles, RacingCopiesOverALinkAtTheLocksNameNeitherPlayNorMoveIt) {
  SKIP_UNLESS_STRACE_CAN_TRACE();
  const Home home(SaveAt({0, 1, 1}));
  const std::filesystem::path lock = home.gameFolder() / "snugload.lock";
  support::MakeOdd(Odd::LinkToAFile, lock, home.path() / "missing");
  const std::string before = Identity(lock);

  TracedGame b(home, {"-f", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
                      "inject=rename:delay_enter=400000:when=1", "-e", "inject=renameat2:delay_enter=1500000:when=1"});
  b.WaitForGame();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  Process a({BuiltProgram()}, GameEnvironment(home, kNoWindow));
  std::this_thread::sleep_for(std::chrono::milliseconds(650));
  Process c({BuiltProgram()}, GameEnvironment(home, kNoWindow));
  for (Process* copy : {&b.tracer(), &a, &c}) {
    EXPECT_EQ(copy->WaitForEnd(), EXIT_FAILURE);
    EXPECT_THAT(copy->Printed(), testing::HasSubstr(lock.string() + " is a symbolic link"));
  }
  EXPECT_EQ(Identity(lock), before);
  EXPECT_FALSE(exists(symlink_status(home.gameFolder() / "snugload.lock.bad")));
}

// As a snapshot made with hard links, or a tool that merges equal files, leaves it.
TEST(OddFiles, ASaveWithASecondNameElsewhereIsPlayedOnAndReplacedByARename) {
  auto values = SaveAt({1, 2, 5});
  values["Resource_Coins"] = 200;
  const Home home(values);
  const std::filesystem::path snapshot = home.path() / "snapshot.json";
  std::filesystem::create_hard_link(home.saveFile(), snapshot);
  const std::string before = engine::ReadFile(snapshot).value();

  Process game({BuiltProgram()}, GameEnvironment(home, kNoWindow));
  WaitUntil("the first save", [&] { return game.HasEnded() || HasSaved(home); });
  game.Send(SIGTERM);
  EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
  EXPECT_EQ(game.Printed(), "");
  EXPECT_EQ(home.SavedLevel(), 5);
  EXPECT_EQ(home.SavedInt("Resource_Coins"), 200);
  EXPECT_EQ(engine::ReadFile(snapshot), before);
  EXPECT_EQ(hard_link_count(snapshot), 1u) << "neither the save nor its backup is that file any more";
  EXPECT_FALSE(exists(home.gameFolder() / "save.json.bad"));
}

// As `cp -al` makes one while the game plays: each of the snapshot's files is a second name of one of the game's.
TEST(OddFiles, ASnapshotMadeWithHardLinksWhileTheGameRunsIsNeverWrittenThrough) {
  const Home home(SaveAt({0, 1, 1}));
  Process game({BuiltProgram()}, GameEnvironment(home, kNoWindow));
  WaitUntil("the first save", [&] { return game.HasEnded() || HasSaved(home); });
  const std::filesystem::path snapshot = home.path() / "snapshot";
  create_directory(snapshot);
  std::map<std::string, std::optional<std::string>> before;
  for (const auto& entry : std::filesystem::directory_iterator(home.gameFolder())) {
    const std::string name = entry.path().filename();
    std::error_code gone;  // a save's passing fresh file
    std::filesystem::create_hard_link(entry.path(), snapshot / name, gone);
    if (!gone) before[name] = engine::ReadFile(snapshot / name);
  }

  game.Send(SIGTERM);  // the quit is logged
  EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
  EXPECT_EQ(game.Printed(), "");
  for (const auto& [name, bytes] : before) EXPECT_EQ(engine::ReadFile(snapshot / name), bytes) << name;
  EXPECT_THAT(engine::ReadFile(home.logFile()), testing::Optional(testing::HasSubstr("app_close")));
}

// A link into a synced folder, say: reading it harms nothing, but the game writes neither through it nor over it.
TEST(OddFiles, ALinkAtTheSavesNameIsPlayedFromUnsavedAndLeftAsItStands) {
  const Home home;
  create_directory(home.gameFolder());
  const Home synced(SaveAt({1, 2, 5}));
  std::filesystem::create_symlink(synced.saveFile(), home.saveFile());
  const std::string before = engine::ReadFile(synced.saveFile()).value();

  Process game({BuiltProgram()}, GameEnvironment(home, kNoWindow));
  WaitUntil("the board", [&] {
    return game.HasEnded() || engine::ReadFile(home.logFile()).value_or("").find("level_start") != std::string::npos;
  });
  game.Send(SIGTERM);
  EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
  EXPECT_THAT(game.Printed(),
              testing::MatchesRegex(fmt::format("snugload: Your progress will not be saved: {} is a symbolic link\\. "
                                                "[^\n]+ You can play all the same\\.\n",
                                                home.saveFile().string())));
  EXPECT_THAT(engine::ReadFile(home.logFile()), testing::Optional(testing::HasSubstr("MissionStarted - main_6")));
  EXPECT_TRUE(engine::IsLink(home.saveFile()));
  EXPECT_EQ(engine::ReadFile(synced.saveFile()), before);
  EXPECT_FALSE(engine::IsTaken(home.gameFolder() / "save.json.bad"));
  EXPECT_FALSE(engine::IsTaken(home.gameFolder() / "save.json.bak"));
}

// The kernel is made to refuse the lock, as a network folder may.
TEST(OddFiles, AFolderThatCanBeWrittenButNotLockedIsNotPlayedIn) {
  SKIP_UNLESS_STRACE_CAN_TRACE();
  const Home home(SaveAt({0, 1, 1}));
  const std::string before = engine::ReadFile(home.saveFile()).value();
  TracedGame game(home, {"-o", "/dev/null", "-e", "trace=flock", "-e", "inject=flock:error=ENOLCK"});
  game.WaitForGame();
  EXPECT_EQ(game.tracer().WaitForEnd(), EXIT_FAILURE);
  EXPECT_THAT(game.tracer().Printed(),
              testing::MatchesRegex("snugload: The game cannot start: [^\n]+/snugload.lock cannot be "
                                    "locked \\(No locks available\\)[^\n]+\n"));
  EXPECT_EQ(engine::ReadFile(home.saveFile()), before);
}

}  // namespace
}  // namespace desktop
