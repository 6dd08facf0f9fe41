#include <csignal>

#include <gmock/gmock.h>

#include "desktop/RunningGame.h"

namespace desktop {
namespace {

/// How small a disk is, and how it is filled.
struct Disk {
  std::string name;
  std::string size;
  std::string fill;
};

/// Runs the game with its folder on a small disk of its own, filled, seen by the game alone. A user may make one
/// where the kernel lets anyone have a mount of their own; root may anyway.
Words OnAFullDisk(const Home& home, const Disk& disk) {
  const std::string script = fmt::format(
      "f=\"$1\"; cp -a \"$f\" \"$f.before\" && mount -t tmpfs -o {} tmpfs \"$f\" && cp -a \"$f.before/.\" \"$f\" && "
      "{{ {}; }} 2>/dev/null; exec \"$2\"",
      disk.size, disk.fill);
  return {"unshare",
          "--user",
          "--map-root-user",
          "--mount",
          "sh",
          "-c",
          script,
          "sh",
          home.gameFolder().string(),
          BuiltProgram().string()};
}

bool CanMountADisk() {
  try {
    Run({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", "mount -t tmpfs tmpfs /mnt"});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// A save needs room as well as the right to make a file: an empty one can be made on a disk without a byte free.
TEST(FullDisk, IsToldBeforePlayAndTheGamePlaysUnsaved) {
  if (!CanMountADisk()) GTEST_SKIP() << "No disk of its own can be mounted here";
  const Disk disks[] = {
      {"no byte free", "size=128k", "cat /dev/zero > \"$f/filler\""},
      {"no file free", "size=1m,nr_inodes=16", "i=0; while touch \"$f/filler$i\"; do i=$((i+1)); done"},
  };
  for (const Disk& disk : disks) {
    SCOPED_TRACE(disk.name);
    const Home home(SaveAt({0, 1, 1}));
    Process game(OnAFullDisk(home, disk), GameEnvironment(home, kNoWindow));
    const std::string told = fmt::format(
        "snugload: Your progress will not be saved: {} cannot be written (No space left on device). "
        "You can play all the same.\n",
        home.gameFolder().string());
    // Where the disk was not looked at, the first flush is the first that is heard of it.
    WaitUntil("the game to tell of the disk", [&] {
      return game.HasEnded() || game.Printed().starts_with(told) || game.Printed().find("saved") != std::string::npos;
    });
    game.Send(SIGTERM);
    EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
    EXPECT_EQ(game.Printed(), told);
  }
}

}  // namespace
}  // namespace desktop
