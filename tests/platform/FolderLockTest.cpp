
/*
 * Pins down how FolderLock treats the name snugload.lock, with real files in temporary folders.
 * Building a lock throws FolderTaken where something odd stands at that name or another lock holds
 * it, and yields one that holds nothing, with a reason, where the folder cannot be written. Hold,
 * called on a living lock, takes it again where it can and returns an empty text, or else tells
 * what is wrong. Lock objects in one process play the part of separate copies of the game.
 */
#include <optional>

#include <gmock/gmock.h>

#include "platform/FolderLock.h"
#include "support/OddFiles.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

TEST(FolderLockTest, WhatStandsAtItsNameIsLeftAsItIsAndKeepsEveryCopyOut) {
  // Nothing is ever written under "missing", so that link dangles.
  const std::pair<std::string, support::Odd> cases[] = {{"elsewhere", support::Odd::LinkToAFile},
                                                        {"missing", support::Odd::LinkToAFile},
                                                        {"", support::Odd::Pipe},
                                                        {"", support::Odd::Folder}};
  for (const auto& [target, odd] : cases) {
    SCOPED_TRACE(fmt::format("{} to {}", static_cast<int>(odd), target));
    const support::TemporaryFolder folder;
    folder.Write("elsewhere", "not the game's");
    support::MakeOdd(odd, folder / "snugload.lock", folder / target);
    const auto before = std::filesystem::symlink_status(folder / "snugload.lock").type();

    EXPECT_THROW(FolderLock{folder.path()}, FolderTaken);
    // The second try shows that the first did not clear the way for it.
    EXPECT_THROW(FolderLock{folder.path()}, FolderTaken);
    EXPECT_EQ(std::filesystem::symlink_status(folder / "snugload.lock").type(), before);
    // The status is taken without following links, so even a dangling link moved aside would be
    // seen.
    EXPECT_FALSE(exists(symlink_status(folder / "snugload.lock.bad")));
    EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
  }
}

// As a snapshot of the folder made with hard links leaves it: a lock is never written, so the other name is safe.
TEST(FolderLockTest, ALockFileWithASecondNameIsHeldAndLeftAsItIs) {
  const support::TemporaryFolder folder;
  folder.Write("elsewhere", "not the game's");
  support::MakeOdd(support::Odd::SecondNameOfAFile, folder / "snugload.lock", folder / "elsewhere");

  const FolderLock lock(folder.path());
  EXPECT_TRUE(lock.Holds(folder.path()));
  EXPECT_THROW(FolderLock{folder.path()}, FolderTaken);
  // Had the lock put a new file in place of this one, the count would be 1.
  EXPECT_EQ(hard_link_count(folder / "snugload.lock"), 2u);
  EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
}

// That a folder that can be written but not locked is not played in, the desktop tests show: the kernel is made to
// refuse the lock there.
TEST(FolderLockTest, AFolderThatCannotBeWrittenIsUsedWithoutALockAndSaysWhy) {
  // Neither place depends on permissions, so the test also holds for a user who may write
  // everywhere.
  for (const auto& [folder, reason] :
       {std::pair<std::filesystem::path, std::string>{"/dev/null/snugload", "Not a directory"},
        {"/proc", "No such file or directory"}}) {
    const FolderLock lock(folder);
    EXPECT_FALSE(lock.Holds(folder)) << folder;
    EXPECT_EQ(lock.unwritable(), fmt::format("{} cannot be written ({})", folder.string(), reason));
  }
  const support::TemporaryFolder writable;
  EXPECT_EQ(FolderLock(writable.path()).unwritable(), "");
}

// The folder changed under a running copy, as a player or a tool that syncs it does.
TEST(FolderLockTest, ALockThatNoLongerStandsAtItsNameIsTakenAgainOnlyWhereNoOtherCopyHoldsIt) {
  namespace fs = std::filesystem;
  using Change = std::function<std::optional<FolderLock>(const fs::path&)>;
  const std::pair<Change, std::string> cases[] = {
      {[](const fs::path& folder) {
         fs::copy_file(folder / "snugload.lock", folder.parent_path() / "synced");
         // The renamed copy takes over the name, so the lock held so far is on a file that no
         // longer has one.
         fs::rename(folder.parent_path() / "synced", folder / "snugload.lock");
         return std::nullopt;
       },
       ""},
      {[](const fs::path& folder) {
         fs::remove_all(folder);
         fs::create_directory(folder);
         return std::make_optional<FolderLock>(folder);
       },
       "another copy of the game has your folder"},
      {[](const fs::path& folder) {
         fs::remove_all(folder);
         return std::nullopt;
       },
       "your folder was deleted while the game ran"},
      {[](const fs::path& folder) {
         fs::remove(folder / "snugload.lock");
         fs::create_directory(folder / "snugload.lock");
         return std::nullopt;
       },
       "{}/snugload.lock is a folder, not the game's lock"},
  };
  for (const auto& [change, told] : cases) {
    const support::TemporaryFolder home;
    // A folder inside the temporary one, so that a change can delete it and still leave a place
    // for the copy.
    const fs::path folder = home / "snugload";
    fs::create_directory(folder);
    FolderLock lock(folder);
    // Kept until the end of the round, because the other copy's lock must still be held when Hold
    // is called.
    const std::optional<FolderLock> other = change(folder);

    const std::string expected = fmt::format(fmt::runtime(told), folder.string());
    SCOPED_TRACE(expected);
    EXPECT_EQ(lock.Hold(), expected);
    if (expected.empty()) {
      // A lock on the replaced file alone would let this second copy in.
      EXPECT_THROW(FolderLock{folder}, FolderTaken) << "this copy holds what stands there now";
    }
    if (other) {
      EXPECT_TRUE(other->Holds(folder));
    }
  }
}

TEST(FolderLockTest, WhatATryOfTheFolderLeftIsRemovedByTheCopyThatHoldsIt) {
  const support::TemporaryFolder folder;
  folder.Write("snugload.lock.~tmp~a1B2c3D4e5F6", "");
  // A name that is merely similar does not belong to the lock and has to stay.
  folder.Write("snugload.lock.tmp-a1B2c3", "");
  const FolderLock lock(folder.path());
  EXPECT_TRUE(lock.Holds(folder.path()));
  EXPECT_FALSE(exists(folder / "snugload.lock.~tmp~a1B2c3D4e5F6"));
  EXPECT_TRUE(exists(folder / "snugload.lock.tmp-a1B2c3"));
}

}  // namespace
}  // namespace platform
