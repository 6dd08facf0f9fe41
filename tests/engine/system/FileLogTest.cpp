/*
 * These tests run a FileLog against real files in a temporary folder and check what reaches the
 * file and what reaches stderr. Each line goes to the file, warnings and errors with a prefix,
 * while errors alone are also printed. The later tests put something unexpected at the log's name,
 * or give the log a small limit, and check that nothing foreign is written to and that neither the
 * file nor its `.old` predecessor grows past the limit.
 */
#include <gmock/gmock.h>

#include "engine/system/FileLog.h"
#include "support/OddFiles.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(FileLogTest, StartsEmptyAndPrintsOnlyErrors) {
  const support::TemporaryFolder folder;
  // The old text must be gone at the end: a log begins with an empty file instead of appending to
  // the last run.
  folder.Write("game.log", "the last run\n");
  FileLog log(folder / "game.log");

  testing::internal::CaptureStderr();
  log.Write(LogLevel::Info, "one");
  log.Write(LogLevel::Warning, "two");
  log.Write(LogLevel::Error, "three");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: three\n");
  EXPECT_EQ(folder.Read("game.log"), "one\nwarning: two\nerror: three\n");
}

TEST(FileLogTest, SomethingOtherThanAFileOfItsOwnAtItsNameIsLeftAloneAndErrorsArePrintedAllTheSame) {
  // Writing through a link would change the file it points to, and a pipe or a folder can't hold
  // the log at all. In each case the file is given up, but the error still has to be printed.
  for (const support::Odd odd : {support::Odd::LinkToAFile, support::Odd::Pipe, support::Odd::Folder}) {
    const support::TemporaryFolder folder;
    folder.Write("elsewhere", "not the game's");
    support::MakeOdd(odd, folder / "game.log", folder / "elsewhere");
    FileLog log(folder / "game.log");

    testing::internal::CaptureStderr();
    log.Write(LogLevel::Info, "one");
    log.Write(LogLevel::Error, "two");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: two\n");
    EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
  }
}

// As a snapshot of the folder made with hard links leaves it, before the launch or while the game runs.
TEST(FileLogTest, AFileWithASecondNameIsLeftToThatNameAndTheLogStartsAFileOfItsOwn) {
  for (const bool isWhileWriting : {false, true}) {
    SCOPED_TRACE(isWhileWriting ? "while writing" : "before");
    const support::TemporaryFolder folder;
    folder.Write("snapshot.log", "the last run\n");
    if (!isWhileWriting)
      support::MakeOdd(support::Odd::SecondNameOfAFile, folder / "game.log", folder / "snapshot.log");
    FileLog log(folder / "game.log");
    if (isWhileWriting) {
      log.Write(LogLevel::Info, "zero");
      // The name is freed first so that it can be linked the other way round: here `snapshot.log`
      // becomes a second name of the log's open file, which already holds "zero".
      std::filesystem::remove(folder / "snapshot.log");
      support::MakeOdd(support::Odd::SecondNameOfAFile, folder / "snapshot.log", folder / "game.log");
    }
    // This write has to notice the second name. If it went into the shared file, "one" would also
    // appear in the snapshot.
    log.Write(LogLevel::Info, "one");
    log.Write(LogLevel::Info, "two");

    EXPECT_EQ(folder.Read("snapshot.log"), isWhileWriting ? "zero\n" : "the last run\n");
    EXPECT_EQ(folder.Read("game.log"), "one\ntwo\n");
    // A count of 1 shows that the log's name now stands for a new file, which the snapshot doesn't
    // share.
    EXPECT_EQ(hard_link_count(folder / "game.log"), 1u);
  }
}

TEST(FileLogTest, StaysBoundedAndKeepsTheLatestLines) {
  const support::TemporaryFolder folder;
  FileLog log(folder / "game.log", 100);
  for (int i = 0; i < 500; ++i) log.Write(LogLevel::Info, fmt::format("line {}", i));
  log.Write(LogLevel::Info, std::string(1000, 'x'));

  EXPECT_LE(file_size(folder / "game.log"), 100u);
  EXPECT_LE(file_size(folder / "game.log.old"), 100u);
  EXPECT_THAT(*folder.Read("game.log.old"), testing::EndsWith("line 499\n"));
}

}  // namespace
}  // namespace engine
