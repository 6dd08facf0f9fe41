
#include <gmock/gmock.h>

#include "platform/FolderLock.h"
#include "support/OddFiles.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

TEST(FolderLockTest, WhatStandsAtItsNameIsSetAsideSoThatASecondCopyIsStillKeptOut) {
  const std::pair<std::string, support::Odd> cases[] = {{"elsewhere", support::Odd::LinkToAFile},
                                                        {"missing", support::Odd::LinkToAFile},
                                                        {"", support::Odd::Pipe},
                                                        {"", support::Odd::Folder},
                                                        {"elsewhere", support::Odd::SecondNameOfAFile}};
  for (const auto& [target, odd] : cases) {
    SCOPED_TRACE(fmt::format("{} to {}", static_cast<int>(odd), target));
    const support::TemporaryFolder folder;
    folder.Write("elsewhere", "not the game's");
    support::MakeOdd(odd, folder / "snugload.lock", folder / target);

    const FolderLock first(folder.path());
    EXPECT_TRUE(first.Holds(folder.path()));
    EXPECT_THROW(FolderLock{folder.path()}, FolderTaken);
    EXPECT_TRUE(exists(symlink_status(folder / "snugload.lock.bad")));
    EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
  }
}

// That a folder that can be written but not locked is not played in, the desktop tests show: the kernel is made to
// refuse the lock there.
TEST(FolderLockTest, AFolderThatCannotBeWrittenIsUsedWithoutALock) {
  for (const std::filesystem::path folder : {"/dev/null/snugload", "/proc"}) {
    EXPECT_FALSE(FolderLock(folder).Holds(folder)) << folder;
  }
}

}  // namespace
}  // namespace platform
