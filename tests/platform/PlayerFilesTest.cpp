#include <gmock/gmock.h>
#include <sys/resource.h>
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

  FolderLock lock;
  PlayerFiles files;
};

TEST(PlayerFilesTest, EachFolderKeepsADeviceIdOfItsOwn) {
  const support::TemporaryFolder folder;
  const support::TemporaryFolder other;
  folder.Write("device-id", "cut off");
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
    EXPECT_NE(Open(folder.path()).deviceId(), id);
    EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
  }

  const support::TemporaryFolder folder;
  {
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
  const std::string id = Open(folder.path()).deviceId();
  EXPECT_EQ(Open(folder.path()).deviceId(), id);
  EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
}

/// While it lasts, this process can open no file more: as for root in a folder where nothing can be made.
class NoFileOpens final {
 public:
  NoFileOpens() {
    getrlimit(RLIMIT_NOFILE, &_before);
    const int lowestFree = dup(STDIN_FILENO);
    close(lowestFree);
    rlimit none = _before;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    setrlimit(RLIMIT_NOFILE, &none);
  }
  NoFileOpens(const NoFileOpens&) = delete;
  ~NoFileOpens() { setrlimit(RLIMIT_NOFILE, &_before); }

 private:
  rlimit _before{};
};

// Before play, the game itself tells the player that nothing will be saved, and the player chooses to play all the
// same: a folder that can be written later must not have it saved after all, by either of two copies that play so.
TEST(PlayerFilesTest, ACopyThatStartsUnsavedStaysUnsaved) {
  const support::TemporaryFolder folder;
  std::optional<Open> first;
  std::optional<Open> second;
  {
    const NoFileOpens none;
    first.emplace(folder.path());
    second.emplace(folder.path());
  }
  for (Open* copy : {&*first, &*second}) {
    EXPECT_EQ(copy->lock.unwritable(),
              fmt::format("{} cannot be written (Too many open files)", folder.path().string()));
    testing::internal::CaptureStderr();
    copy->files.store().SetInt("level", 2);
    copy->files.store().Flush();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(copy->files.store().GetInt("level"), 2);
    EXPECT_EQ(copy->files.store().flushFailure(), "");
  }
  EXPECT_FALSE(exists(folder / "save.json"));
}

TEST(PlayerFilesTest, WithoutAFolderTheStoreWorksInMemory) {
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
      FolderLock none(std::nullopt);
      PlayerFiles(folder.path(), none);
    }

    for (const std::string& name : leftovers) EXPECT_EQ(exists(folder / name), !isHeld) << name;
    for (const std::string& name : others) EXPECT_TRUE(exists(folder / name)) << name;
    for (const auto& [name, kind] : odd) EXPECT_TRUE(exists(symlink_status(folder / name))) << name;
    EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
  }
}

}  // namespace
}  // namespace platform
