#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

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

/// For what this process opens while it lasts, there is no descriptor left.
class NoDescriptorLeft final {
 public:
  NoDescriptorLeft() {
    getrlimit(RLIMIT_NOFILE, &_before);
    const int lowestFree = dup(STDIN_FILENO);
    close(lowestFree);
    rlimit none = _before;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    setrlimit(RLIMIT_NOFILE, &none);
  }
  NoDescriptorLeft(const NoDescriptorLeft&) = delete;
  ~NoDescriptorLeft() { setrlimit(RLIMIT_NOFILE, &_before); }

 private:
  rlimit _before{};
};

TEST(FolderLockTest, WithoutALockAFolderThatCanBeWrittenIsNotUsedAndOneThatCannotIsUsedWithoutSaving) {
  const support::TemporaryFolder folder;
  try {
    const NoDescriptorLeft none;
    const FolderLock lock(folder.path());
    ADD_FAILURE() << "a folder that can be written was used without its lock";
  } catch (const FolderTaken& taken) {
    EXPECT_THAT(taken.what(), HasSubstr((folder / "snugload.lock").string() + " cannot be locked"));
  }

  const std::filesystem::path unwritable = "/dev/null/snugload";
  EXPECT_FALSE(FolderLock(unwritable).Holds(unwritable));
}

}  // namespace
}  // namespace platform
