#include <gmock/gmock.h>

#include "platform/PlayerFiles.h"
#include "support/OddFiles.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

TEST(PlayerFilesTest, EachFolderKeepsADeviceIdOfItsOwn) {
  const support::TemporaryFolder folder;
  const support::TemporaryFolder other;
  folder.Write("device-id", "cut off");
  const std::string id = PlayerFiles(folder.path()).deviceId();

  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(PlayerFiles(folder.path()).deviceId(), id);
  EXPECT_NE(PlayerFiles(other.path()).deviceId(), id);
}

TEST(PlayerFilesTest, AnIdThatCannotBeKeptLastsForTheRunAndLeavesNoFile) {
  for (const support::Odd odd : {support::Odd::LinkToAFile, support::Odd::Pipe, support::Odd::Folder}) {
    const support::TemporaryFolder folder;
    folder.Write("elsewhere", "not the game's");
    support::MakeOdd(odd, folder / "device-id", folder / "elsewhere");
    const std::string id = PlayerFiles(folder.path()).deviceId();

    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(PlayerFiles(folder.path()).deviceId(), id);
    EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
  }

  const support::TemporaryFolder folder;
  {
    const support::FullDisk full;
    const PlayerFiles files(folder.path());
  }
  EXPECT_FALSE(exists(folder / "device-id"));
}

TEST(PlayerFilesTest, WithoutAFolderToWriteInTheStoreWorksAndThePlayerIsTold) {
  for (const auto& folder : std::vector<std::optional<std::filesystem::path>>{std::nullopt, "/dev/null/snugload"}) {
    testing::internal::CaptureStderr();
    PlayerFiles files(folder);
    files.store().SetInt("level", 2);
    files.store().Flush();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::ContainsRegex("^error: .*rogress"));
    EXPECT_EQ(files.store().GetInt("level"), 2);
  }
}

}  // namespace
}  // namespace platform
