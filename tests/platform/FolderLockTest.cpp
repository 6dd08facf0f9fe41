#include <climits>

#include <gmock/gmock.h>

#include "platform/FolderLock.h"
#include "support/OddFiles.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

using testing::HasSubstr;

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

/// A folder that can be written, but whose name leaves no room for the name of a file in it.
std::filesystem::path FolderOfTheLongestName(const support::TemporaryFolder& base) {
  constexpr std::size_t kLength = PATH_MAX - 10;
  std::filesystem::path folder = base.path();
  while (folder.string().size() < kLength) {
    folder /= std::string(std::min<std::size_t>(200, kLength - folder.string().size() - 1), 'f');
  }
  create_directories(folder);
  return folder;
}

TEST(FolderLockTest, WithoutALockAFolderThatCanBeWrittenIsNotUsedAndOneThatCannotIsUsedWithoutSaving) {
  const support::TemporaryFolder base;
  const std::filesystem::path folder = FolderOfTheLongestName(base);
  try {
    const FolderLock lock(folder);
    ADD_FAILURE() << "a folder that can be written was used without its lock";
  } catch (const FolderTaken& taken) {
    EXPECT_THAT(taken.what(), HasSubstr("snugload.lock cannot be locked (File name too long)"));
  }

  const std::filesystem::path unwritable = "/dev/null/snugload";
  EXPECT_FALSE(FolderLock(unwritable).Holds(unwritable));
}

}  // namespace
}  // namespace platform
