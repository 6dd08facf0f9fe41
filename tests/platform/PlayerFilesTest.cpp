#include <gmock/gmock.h>

#include "platform/FolderLock.h"
#include "platform/PlayerFiles.h"
#include "support/OddFiles.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

/// As the game opens them, having locked the folder first.
PlayerFiles Open(const std::optional<std::filesystem::path>& folder) {
  const FolderLock lock(folder);
  return PlayerFiles(folder, lock);
}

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
    const PlayerFiles files = Open(folder.path());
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

// Before play, the game itself tells the player that nothing will be saved.
TEST(PlayerFilesTest, WithoutAFolderToWriteInTheStoreWorks) {
  for (const auto& folder : std::vector<std::optional<std::filesystem::path>>{std::nullopt, "/dev/null/snugload"}) {
    testing::internal::CaptureStderr();
    PlayerFiles files = Open(folder);
    files.store().SetInt("level", 2);
    files.store().Flush();
    const std::string printed = testing::internal::GetCapturedStderr();
    if (folder) {
      EXPECT_THAT(printed, testing::ContainsRegex("^error: Progress could not be saved"));
    }
    EXPECT_EQ(files.store().GetInt("level"), 2);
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
      PlayerFiles(folder.path(), FolderLock(std::nullopt));
    }

    for (const std::string& name : leftovers) EXPECT_EQ(exists(folder / name), !isHeld) << name;
    for (const std::string& name : others) EXPECT_TRUE(exists(folder / name)) << name;
    for (const auto& [name, kind] : odd) EXPECT_TRUE(exists(symlink_status(folder / name))) << name;
    EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
  }
}

}  // namespace
}  // namespace platform
