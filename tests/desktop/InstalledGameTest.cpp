/*
 * Runs the built game as a player would have it, first installed under a prefix that is then
 * renamed, then as a copy with its data beside it that gets damaged. Every launch is a process
 * without a window, judged by how it ends, what it prints and what it leaves on disk.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "desktop/RunningGame.h"
#include "support/BuildFolders.h"
#include "support/HeadlessGame.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(InstalledGame, RunsFromItsPrefixEvenWhenThatIsMovedOrItsPlayerStartsAfresh) {
  const support::TemporaryFolder folder;
  desktop::Run({SNUGLOAD_CMAKE_COMMAND, "--install", SNUGLOAD_BINARY_DIR, "--prefix", folder / "first"});
  rename(folder / "first", folder / "moved here");

  const std::string entry = folder.Read("moved here/share/applications/snugload.desktop").value_or("");
  EXPECT_THAT(entry, testing::AllOf(HasSubstr("\nExec=snugload\n"), HasSubstr("\nIcon=snugload\n")));
  EXPECT_TRUE(exists(folder / "moved here/share/icons/hicolor/scalable/apps/snugload.svg"));
  EXPECT_TRUE(exists(folder / "moved here/share/icons/hicolor/256x256/apps/snugload.png"));

  // Installed in ~/.local, the game's files and the player's share ~/.local/share.
  const Home home(folder / "moved here/share");
  // The body ends by removing the game folder, so the second launch has to make its save anew. It
  // would also fail if the removal had taken installed data along.
  for (const std::string launch : {"the first", "one after starting afresh"}) {
    RunningGame game(home, kNoWindow, folder / "moved here/bin/snugload");
    game.WaitForBoard();
    game.process().Send(SIGTERM);
    game.ExpectCleanEnd();
    EXPECT_TRUE(exists(home.saveFile())) << launch;
    remove_all(home.gameFolder());  // as the player is told to
  }
}

/// A copy of the program with its data beside it.
class DamagedGame : public testing::Test {
 protected:
  DamagedGame() {
    copy(BuiltProgram(), folder / "snugload");
    copy(support::DataFolder(), folder / "data", fs::copy_options::recursive);
  }

  // Each call makes a fresh home, so the save compared at the end was touched by this one launch
  // alone.
  void ExpectRefusal(const std::string& name) {
    const Home home(SaveAt({0, 1, 1}));
    const auto save = engine::ReadFile(home.saveFile());
    RunningGame game(home, kNoWindow, folder / "snugload");

    EXPECT_EQ(game.process().WaitForEnd(), EXIT_FAILURE) << name;
    // The pattern has to match all that was printed: a single line that names the file and goes on
    // after the name.
    EXPECT_THAT(game.process().Printed(), testing::MatchesRegex("snugload: [^\n]*" + name + "[^\n]+\n"));
    EXPECT_EQ(engine::ReadFile(home.saveFile()), save) << name;
  }

  const support::TemporaryFolder folder;
};

TEST_F(DamagedGame, AnyKindOfFileCutOffOrMissingIsNamedAndTheSaveIsLeftAlone) {
  // The last of the tuning is read when most of the scene already stands.
  for (const std::string name : {"palette.json", "levels/20.json", "tuning/model_exploder.json", "art/index.json",
                                 "art/app/icon.png", "sounds/win.wav", "font.otf"}) {
    const std::string file = "data/" + name;
    const std::string whole = *folder.Read(file);
    // Half the bytes stay, rounded down: 1001 become 500.
    folder.Write(file, whole.substr(0, whole.size() / 2));
    ExpectRefusal(name);
    remove(folder / file);
    ExpectRefusal(name);
    // Put back whole, so that the next name is the only damaged file.
    folder.Write(file, whole);
  }
}

TEST_F(DamagedGame, WithoutAnyDataItSaysWhereItLooked) {
  remove_all(folder / "data");
  ExpectRefusal("/data/");
}

}  // namespace
}  // namespace desktop
