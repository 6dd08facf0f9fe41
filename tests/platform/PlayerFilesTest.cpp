/*
 * Checks what becomes of a player's files on a real file system: the device id, the saved store
 * and the leftovers of interrupted writes. Tests prepare a folder, or a path that can't be one,
 * then open it through Open, which takes the lock first and hands it to PlayerFiles. Opening the
 * same folder twice shows what was kept on disk, as the second opening has only that to go by. The
 * full disk and the folder where nothing can be made last for a scope, so the checks after it run
 * under usual conditions.
 */
#include <array>
#include <cstdint>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/FolderLock.h"
#include "platform/PlayerFiles.h"
#include "support/OddFiles.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

/// As the game opens them, having locked the folder first.
struct Open {
  explicit Open(const std::optional<std::filesystem::path>& folder) : lock(folder), files(folder, lock) {}

  const std::string& deviceId() const { return files.deviceId(); }

  // Members are built in the order of their declaration, so the lock must stay above the files,
  // whose constructor is given it. They are destroyed in reverse, so the files go while the lock
  // still exists.
  FolderLock lock;
  PlayerFiles files;
};

TEST(PlayerFilesTest, EachFolderKeepsADeviceIdOfItsOwn) {
  const support::TemporaryFolder folder;
  const support::TemporaryFolder other;
  // Seven characters are no id of 36, so the first opening must put a whole one in their place.
  folder.Write("device-id", "cut off");
  // The temporary ends with the statement, after the id is copied out of it, so the next opening
  // starts from what is on disk.
  const std::string id = Open(folder.path()).deviceId();

  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(Open(folder.path()).deviceId(), id);
  EXPECT_NE(Open(other.path()).deviceId(), id);
}

TEST(PlayerFilesTest, AnIdThatCannotBeKeptLastsForTheRunAndLeavesNoFile) {
  for (const support::Odd odd : {support::Odd::LinkToAFile, support::Odd::Pipe, support::Odd::Folder}) {
    const support::TemporaryFolder folder;
    folder.Write("elsewhere", "not the game's");
    support::MakeOdd(odd, folder / "device-id", folder / "elsewhere");
    const std::string id = Open(folder.path()).deviceId();

    EXPECT_EQ(id.size(), 36u);
    // A different id on the second opening shows that the first was not stored behind the odd
    // entry.
    EXPECT_NE(Open(folder.path()).deviceId(), id);
    EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
  }

  const support::TemporaryFolder folder;
  {
    // Declared before the opened files, so the disk stays full until they are destroyed too.
    const support::FullDisk full;
    const Open opened(folder.path());
  }
  EXPECT_FALSE(exists(folder / "device-id"));
}

// An id with a second name is read, and replaced by a rename: writing it never reaches the other name.
TEST(PlayerFilesTest, AnIdWithASecondNameIsReplacedAndTheOtherNameLeft) {
  const support::TemporaryFolder folder;
  folder.Write("elsewhere", "not the game's");
  support::MakeOdd(support::Odd::SecondNameOfAFile, folder / "device-id", folder / "elsewhere");
  // The 14 characters in the file are no id, so a new one must be written here, and the next
  // opening finds it kept.
  const std::string id = Open(folder.path()).deviceId();
  EXPECT_EQ(Open(folder.path()).deviceId(), id);
  EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
}

/// While it lasts, nothing can be made in the folder: its mode is 0555, and root's right to write there all the same is
/// set aside on this thread, which alone such a right belongs to.
class NothingCanBeMade final {
 public:
  explicit NothingCanBeMade(const std::filesystem::path& folder) : _folder(folder) {
    std::filesystem::permissions(_folder, std::filesystem::perms(0555));
    syscall(SYS_capget, &_header, _before.data());
    auto without = _before;
    // Only the effective sets lose the rights. The permitted sets keep them, without which the
    // destructor could not raise them again.
    for (auto& set : without) set.effective &= ~kOverrides;
    syscall(SYS_capset, &_header, without.data());
  }
  // The destructor of a copy would give back the rights and the mode while the first object still
  // needs them gone.
  NothingCanBeMade(const NothingCanBeMade&) = delete;
  ~NothingCanBeMade() {
    // The rights come back before the mode is changed, as it takes CAP_FOWNER to change the mode
    // of a folder that another user owns.
    syscall(SYS_capset, &_header, _before.data());
    std::filesystem::permissions(_folder, std::filesystem::perms(0755));
  }

 private:
  static constexpr std::uint32_t kOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER;

  std::filesystem::path _folder;
  // A pid of 0 means the calling thread, so this must be made and destroyed on the thread that
  // opens the files.
  __user_cap_header_struct _header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  // Version 3 splits the capability bits over two structs of 32 each, hence an array that is
  // passed whole to both calls.
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _before{};
};

// Before play, the game itself tells the player that nothing will be saved, and the player chooses to play all the
// same: a folder that can be written later must not have it saved after all, by either of two copies that play so.
TEST(PlayerFilesTest, ACopyThatStartsUnsavedStaysUnsaved) {
  const support::TemporaryFolder folder;
  // Optional, so that both copies can be opened inside the scope below and outlive it.
  std::optional<Open> first;
  std::optional<Open> second;
  {
    const NothingCanBeMade none(folder.path());
    first.emplace(folder.path());
    second.emplace(folder.path());
  }
  for (Open* copy : {&*first, &*second}) {
    EXPECT_EQ(copy->lock.unwritable(), fmt::format("{} cannot be written (Permission denied)", folder.path().string()));
    testing::internal::CaptureStderr();
    copy->files.store().SetInt("level", 2);
    // The folder can be written again by now, so only what was found at opening can hold this
    // flush back.
    copy->files.store().Flush();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(copy->files.store().GetInt("level"), 2);
    EXPECT_EQ(copy->files.store().flushFailure(), "");
  }
  EXPECT_FALSE(exists(folder / "save.json"));
}

TEST(PlayerFilesTest, WithoutAFolderTheStoreWorksInMemory) {
  // /dev/null is not a directory, so no folder can be made below it, not even by root.
  for (const auto& folder : std::vector<std::optional<std::filesystem::path>>{std::nullopt, "/dev/null/snugload"}) {
    testing::internal::CaptureStderr();
    Open opened(folder);
    opened.files.store().SetInt("level", 2);
    opened.files.store().Flush();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(opened.files.store().GetInt("level"), 2);
  }
}

TEST(PlayerFilesTest, WhatInterruptedSavesAndIdWritesLeftIsRemovedOnlyWhileTheFolderIsHeld) {
  // What must go is the file's name, ~tmp~ and twelve letters or digits. The near misses below
  // have none, eleven or thirteen of them, an underscore among the twelve, or another name in
  // front.
  const std::vector<std::string> leftovers = {"save.json.~tmp~a1B2c3D4e5F6", "save.json.~tmp~ZZZZZZZZZZZZ",
                                              "device-id.~tmp~a1B2c3D4e5F6"};
  // Named so by a player, or a shape that the game no longer makes.
  const std::vector<std::string> others = {"save.json.bak",
                                           "save.json.bad",
                                           "save.json.tmp-backup",
                                           "device-id.tmp-Notes1",
                                           "save.json.tmp-a1B2c3",
                                           "save.json.~tmp~",
                                           "save.json.~tmp~a1B2c3D4e5F",
                                           "save.json.~tmp~a1B2c3D4e5F6g",
                                           "save.json.~tmp~a1B2c3D4e5_6",
                                           "xsave.json.~tmp~a1B2c3D4e5F6",
                                           "snugload.log.~tmp~a1B2c3D4e5F6"};
  // These names have the right shape, twelve characters included, so they can only be spared for
  // what they are.
  const std::pair<std::string, support::Odd> odd[] = {{"save.json.~tmp~Link00000000", support::Odd::LinkToAFile},
                                                      {"save.json.~tmp~Pipe00000000", support::Odd::Pipe},
                                                      {"save.json.~tmp~Fold00000000", support::Odd::Folder}};
  for (const bool isHeld : {true, false}) {
    SCOPED_TRACE(isHeld ? "held" : "not held");
    const support::TemporaryFolder folder;
    folder.Write("elsewhere", "not the game's");
    for (const std::vector<std::string>* names : {&leftovers, &others}) {
      for (const std::string& name : *names) folder.Write(name, R"({"level": 2})");
    }
    for (const auto& [name, kind] : odd) support::MakeOdd(kind, folder / name, folder / "elsewhere");

    if (isHeld) {
      Open(folder.path());
    } else {
      // A lock made without a folder holds none, while PlayerFiles still gets the real path, so
      // the lock alone differs from the held case.
      FolderLock none(std::nullopt);
      PlayerFiles(folder.path(), none);
    }

    for (const std::string& name : leftovers) EXPECT_EQ(exists(folder / name), !isHeld) << name;
    for (const std::string& name : others) EXPECT_TRUE(exists(folder / name)) << name;
    // symlink_status looks at the link itself, where exists on the plain path would follow it to
    // the other file.
    for (const auto& [name, kind] : odd) EXPECT_TRUE(exists(symlink_status(folder / name))) << name;
    EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
  }
}

}  // namespace
}  // namespace platform
