#include <csignal>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>

#include "desktop/MousePlayer.h"
#include "desktop/RunningGame.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kCoinsOfA = 200;
constexpr int kCoinsRestored = 500;

engine::KeyValueStore::Values WithCoins(engine::KeyValueStore::Values values, int coins) {
  values["Resource_Coins"] = coins;
  return values;
}

/// What is done to the folder while copy A plays, and whether a copy B is started on it then.
struct Change {
  std::string name;
  std::function<void(const Home& home, const Home& copy)> act;
  bool isSecondCopyStarted = false;
  /// What A prints once it finds the folder changed; empty where it plays on saved.
  std::string printed;
};

void Restore(const Home& home, const Home& copy) {
  rename(home.gameFolder(), home.path() / "as it was");
  fs::copy(copy.gameFolder(), home.gameFolder(), fs::copy_options::recursive);
}

void Delete(const Home& home, const Home&) { fs::remove_all(home.gameFolder()); }

// As a tool that syncs the folder does, putting a copy of its own in place.
void RenameOverTheLock(const Home& home, const Home&) {
  const fs::path lock = home.gameFolder() / "snugload.lock";
  fs::copy_file(lock, home.path() / "synced");
  fs::rename(home.path() / "synced", lock);
}

const std::string kTaken = "Progress is no longer saved: another copy of the game has your folder.";

const Change kChanges[] = {
    {"restored, and a second copy started", Restore, true, kTaken},
    {"deleted, and a second copy started", Delete, true, kTaken},
    {"restored", Restore, false, "Progress is no longer saved: the save was replaced while the game ran."},
    {"with its lock renamed over", RenameOverTheLock, false, ""},
};

// A, forgotten, ends with a logout's SIGHUP after B, or after the player's restore: where it wrote, it would put its
// own progress over theirs, and the restored one would be left in the backup alone, which the next save rotates out.
TEST(ChangedFolder, UnderARunningCopyIsNeverWrittenOverWithOlderProgress) {
  SKIP_UNLESS_A_DISPLAY_CAN_START();
  const Home copy(WithCoins(SaveAt({1, 2, 5}), kCoinsRestored));
  std::ofstream(copy.gameFolder() / "snugload.lock");  // as a copy of the folder made while a game ran holds it
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    const VirtualDisplay display;
    const Home home(WithCoins(SaveAt({0, 1, 1}), kCoinsOfA));
    RunningGame a(home, display.Variable());
    MousePlayer player(display, a, Rehearsal({0, 1, 1}));
    player.PlayUpToTheLastDrop();

    change.act(home, copy);
    std::optional<RunningGame> b;
    if (change.isSecondCopyStarted) {
      b.emplace(home, kNoWindow);
      b->WaitForBoard();
    }
    const std::string before = engine::ReadFile(home.saveFile()).value_or("");
    if (change.printed.empty()) {
      a.Await("Handling event: level_session_summary", [&] { display.Release(); });
      WaitUntil("the win's save", [&] { return home.SavedLevel() == 2; });
      EXPECT_EQ(home.SavedInt("Resource_Coins"), kCoinsOfA);
    } else {
      display.Release();
      a.WaitFor("A to find the folder changed",
                [&] { return a.process().Printed().find(change.printed) != std::string::npos; });
    }
    a.process().Send(SIGHUP);
    EXPECT_EQ(a.process().WaitForEnd(), EXIT_SUCCESS);
    if (b) {
      b->process().Send(SIGHUP);
      b->ExpectCleanEnd();
    }
    if (change.printed.empty()) {
      EXPECT_EQ(home.SavedLevel(), 2);
      EXPECT_EQ(a.process().Printed(), "");
    } else {
      // B goes on saving what it plays, which A's progress must not have replaced.
      if (!b) {
        EXPECT_EQ(engine::ReadFile(home.saveFile()).value_or(""), before) << "A wrote as it ended";
      }
      EXPECT_NE(home.SavedLevel(), 2);
      EXPECT_NE(home.SavedInt("Resource_Coins"), kCoinsOfA);
    }
  }
}

}  // namespace
}  // namespace desktop
