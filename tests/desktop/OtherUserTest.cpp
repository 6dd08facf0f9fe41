/*
 * Launches the built game as an unprivileged user in a folder where root owns some of the files,
 * then checks its exit status, its message and that those files are untouched. Both tests prepare
 * the home as root, hand over its folders with GiveToThePlayer and launch through
 * StartAsThePlayer. Where the test does not run as root, or setpriv cannot start a program as that
 * user, they skip.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/RunningGame.h"
#include "engine/store/FileStore.h"
#include "engine/store/Files.h"
#include "support/TestHost.h"

namespace desktop {
namespace {

/// The player is `nobody`, and the files in the way are this test's, which runs as root: as a launch through sudo
/// leaves them.
constexpr uid_t kPlayer = 65534;
constexpr gid_t kPlayersGroup = 65534;

// setpriv execs the words that follow, so the Process's id is the game's own and signals reach it
// directly. Linux clears the parent-death signal when a process changes its user, so the one set
// in Become would be lost; --pdeathsig sets it again.
const Words kAsThePlayer = {"setpriv", fmt::format("--reuid={}", kPlayer), fmt::format("--regid={}", kPlayersGroup),
                            "--clear-groups", "--pdeathsig=KILL"};

/// Whether the game can be started as another user than the one who owns the files.
bool CanRunAsThePlayer() {
  if (geteuid() != 0) return false;
  try {
    Words command = kAsThePlayer;
    // Asked as the player, so a folder above the program that this user may not enter counts as a
    // no, too. Run throws on any failing status, which the catch turns into false.
    command.insert(command.end(), {"test", "-x", BuiltProgram().string()});
    Run(command);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

#define SKIP_UNLESS_THE_GAME_CAN_RUN_AS_ANOTHER_USER() \
  if (!CanRunAsThePlayer()) GTEST_SKIP() << "Only root can start the game as another user, and it needs setpriv"

/// The player's own, apart from what the test puts in it afterwards.
void GiveToThePlayer(const Home& home) {
  create_directories(home.gameFolder());
  // Only the folders change hands, not what is in them. A folder's owner may rename or delete
  // files in it whoever owns them, so it is the game's restraint that the tests measure.
  for (const auto& folder : {home.path(), home.gameFolder()}) {
    if (chown(folder.c_str(), kPlayer, kPlayersGroup) != 0) throw std::runtime_error("The folder cannot be given");
  }
}

Process StartAsThePlayer(const Home& home) {
  Words command = kAsThePlayer;
  command.push_back(BuiltProgram());
  return Process(command, GameEnvironment(home, kNoWindow));
}

uid_t OwnerOf(const std::filesystem::path& file) {
  struct stat status {};
  // A missing file counts as the player's, so a comparison with root's id 0 fails for it as well.
  return lstat(file.c_str(), &status) == 0 ? status.st_uid : kPlayer;
}

TEST(OtherUser, HisSaveAndBackupAreLeftWhereTheyStandNamedAndPlayGoesOnUnsaved) {
  SKIP_UNLESS_THE_GAME_CAN_RUN_AS_ANOTHER_USER();
  const Home home(SaveAt({0, 1, 1}));
  {
    support::MemoryLog log;
    engine::FileStore store(home.saveFile(), log);
    store.SetInt("current_level", 2);
    store.Flush();
  }
  const std::filesystem::path backup = home.gameFolder() / "save.json.bak";
  const std::filesystem::path deviceId = home.gameFolder() / "device-id";
  engine::ReplaceFileDurably(deviceId, "01234567-89ab-cdef-0123-456789abcdef");
  GiveToThePlayer(home);
  std::map<std::filesystem::path, std::optional<std::string>> before;
  for (const auto& file : {home.saveFile(), backup, deviceId}) before[file] = engine::ReadFile(file);

  Process game = StartAsThePlayer(home);
  // Also stops when the game ends early, so that the checks below report it rather than a wait in
  // vain.
  WaitUntil("the board", [&] {
    return game.HasEnded() || engine::ReadFile(home.logFile()).value_or("").find("level_start") != std::string::npos;
  });
  game.Send(SIGTERM);
  EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
  for (const auto& file : {home.saveFile(), backup}) {
    EXPECT_THAT(game.Printed(), testing::HasSubstr(file.string() + " belongs to root, and you have no right to read "
                                                                   "it. To play on from it, make it yours again"));
  }
  EXPECT_THAT(game.Printed(), testing::StartsWith("snugload: Your progress will not be saved: "));
  for (const auto& [file, bytes] : before) {
    EXPECT_EQ(engine::ReadFile(file), bytes) << file;
    // Two failed reads would compare equal above; the owner tells a missing file from one left
    // alone.
    EXPECT_EQ(OwnerOf(file), 0u) << file;
  }
  EXPECT_FALSE(engine::IsTaken(home.gameFolder() / "save.json.bad"));
  EXPECT_FALSE(engine::IsTaken(home.gameFolder() / "save.json.bak.bad"));
}

TEST(OtherUser, HisLockKeepsTheGameFromStartingAndThePlayerIsToldWhatToDo) {
  SKIP_UNLESS_THE_GAME_CAN_RUN_AS_ANOTHER_USER();
  const Home home;
  GiveToThePlayer(home);
  const std::filesystem::path lock = home.gameFolder() / "snugload.lock";
  engine::ReplaceFileDurably(lock, "");

  Process game = StartAsThePlayer(home);
  EXPECT_EQ(game.WaitForEnd(), EXIT_FAILURE);
  // MatchesRegex must match the whole output, and [^\n]+ cannot cross a line, so exactly one line
  // may be printed.
  EXPECT_THAT(game.Printed(),
              testing::MatchesRegex(fmt::format("snugload: The game cannot start: {} cannot be locked \\(Permission "
                                                "denied\\)[^\n]+ It belongs to root: [^\n]+sudo chown[^\n]+\n",
                                                lock.string())));
  EXPECT_EQ(OwnerOf(lock), 0u);
  EXPECT_FALSE(engine::IsTaken(home.saveFile()));
}

}  // namespace
}  // namespace desktop
