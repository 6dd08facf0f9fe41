#include <gmock/gmock.h>

#include "engine/store/FileStore.h"
#include "support/TemporaryFolder.h"
#include "support/TestHost.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Values = KeyValueStore::Values;

class FileStoreTest : public testing::Test {
 protected:
  FileStore Open() { return FileStore(folder / "save.json", log); }

  void SaveLevel(int level) {
    FileStore store = Open();
    store.SetInt("level", level);
    store.Flush();
  }

  support::TemporaryFolder folder;
  support::MemoryLog log;
};

TEST_F(FileStoreTest, OnlyWhatWasFlushedLasts) {
  FileStore store = Open();
  store.SetInt("coins", -5);
  store.SetString("name", "Zoë \"\n");
  store.Flush();
  store.SetInt("coins", 9);

  EXPECT_EQ(Open().values(), (Values{{"coins", -5}, {"name", "Zoë \"\n"}}));
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(FileStoreTest, AFlushWithoutAChangeWritesNothing) {
  SaveLevel(1);
  SaveLevel(1);
  EXPECT_FALSE(folder.Read("save.json.bak"));
}

TEST_F(FileStoreTest, ValuesOfTheWrongKindReadAsAbsent) {
  folder.Write("save.json", R"({"text": "7", "number": 7, "real": 1.5, "list": [1], "none": null, "flag": true,
                                "high": 2147483648, "low": -2147483649, "huge": 18446744073709551615})");
  const FileStore store = Open();
  EXPECT_EQ(store.values(), (Values{{"text", "7"}, {"number", 7}}));
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetString("number", "none"), "none");
}

TEST_F(FileStoreTest, UnreadableFilesAreSetAsideAndTheBackupIsUsed) {
  SaveLevel(1);
  SaveLevel(2);
  const std::vector<std::pair<std::string, std::string>> cases{{R"({"level": 2)", "save.json.bad"},
                                                               {"", "save.json.bad.2"},
                                                               {"\xff\x01", "save.json.bad.3"},
                                                               {"[2]", "save.json.bad.4"}};

  for (const auto& [bytes, asideName] : cases) {
    folder.Write("save.json", bytes);
    EXPECT_EQ(Open().GetInt("level"), 1) << "the damaged file must never become the backup";
    EXPECT_EQ(folder.Read("save.json"), bytes) << "opening alone touches nothing";
    SaveLevel(3);
    EXPECT_EQ(Open().GetInt("level"), 3);
  }
  for (const auto& [bytes, asideName] : cases) EXPECT_EQ(folder.Read(asideName), bytes);
  EXPECT_THAT(log.errors, testing::Contains(HasSubstr("save.json cannot be read")));
}

TEST_F(FileStoreTest, AnUnreadableBackupThatWasTheLastHopeIsReportedAndKeptToo) {
  folder.Write("save.json", R"({"level": 8)");
  folder.Write("save.json.bak", R"({"level": 7)");
  SaveLevel(1);
  SaveLevel(2);
  EXPECT_EQ(folder.Read("save.json.bad"), R"({"level": 8)");
  EXPECT_EQ(folder.Read("save.json.bak.bad"), R"({"level": 7)");
  EXPECT_THAT(log.errors, testing::Contains(HasSubstr("save.json.bak cannot be read")));
}

TEST_F(FileStoreTest, AKillBetweenTheTwoRenamesLosesOnlyThatFlush) {
  SaveLevel(4);
  rename(folder / "save.json", folder / "save.json.bak");
  folder.Write("save.json.tmp", R"({"level": 5})");
  EXPECT_EQ(Open().GetInt("level"), 4);
}

TEST_F(FileStoreTest, AFailedWriteIsReportedOnceKeepsTheOldFileAndIsTriedAgain) {
  SaveLevel(1);
  create_symlink("/dev/full", folder / "save.json.tmp");
  FileStore store = Open();
  store.SetInt("level", 2);
  store.Flush();
  store.Flush();
  EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("could not be saved")));
  EXPECT_EQ(Open().GetInt("level"), 1);

  remove(folder / "save.json.tmp");
  store.Flush();
  EXPECT_EQ(Open().GetInt("level"), 2);
}

TEST_F(FileStoreTest, BrokenTextDoesNotStopTheRestFromBeingSaved) {
  FileStore store = Open();
  store.SetString("name", "\xff");
  store.SetInt("level", 3);
  store.Flush();
  EXPECT_EQ(Open().GetInt("level"), 3);
}

}  // namespace
}  // namespace engine
