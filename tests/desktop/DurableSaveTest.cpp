#include <csignal>
#include <fstream>
#include <regex>

#include <gmock/gmock.h>

#include "desktop/TracedGame.h"
#include "engine/store/Files.h"

namespace desktop {
namespace {

/// How often the calls in the file renamed something over the save.
int TimesReplaced(const std::filesystem::path& calls, const std::string& save) {
  int times = 0;
  std::ifstream lines(calls);
  for (std::string line; std::getline(lines, line);) {
    times += line.starts_with("rename(") && line.ends_with(fmt::format(", \"{}\") = 0", save));
  }
  return times;
}

// What a launch does to the disk, in the order that the kernel sees it. The saves are made on the main thread, the
// one that is traced. A kill at any of these steps is tried in KillTest; a power cut can only be reasoned about:
// save.json is never renamed away, its backup is a link made under a fresh name and renamed over the old backup
// before the fresh file is renamed over the save, no backup is ever removed, and the folder is synced after each
// rename over the save, so that a flush that has returned cannot be undone.
TEST(DurableSave, ReplacesTheSaveInOneStepAfterKeepingTheBackupAndSyncsTheFolder) {
  SKIP_UNLESS_STRACE_CAN_TRACE();
  const Home home(SaveAt({0, 1, 1}));
  const support::TemporaryFolder folderOfCalls;
  const std::filesystem::path calls = folderOfCalls / "calls";
  const std::string save = home.saveFile().string();
  const std::string folder = home.gameFolder().string();
  TracedGame traced(home,
                    {"-o", calls, "-e", "trace=openat,fsync,rename,renameat,renameat2,link,linkat,unlink,unlinkat"});
  traced.WaitForGame();
  // The game flushes this once the first board is set up.
  WaitUntil("the first save", [&] {
    return traced.tracer().HasEnded() ||
           engine::ReadFile(save).value_or("").find("current_attempt") != std::string::npos;
  });
  traced.Send(SIGTERM);
  ASSERT_EQ(traced.tracer().WaitForEnd(), EXIT_SUCCESS);

  enum class Step { None, BackupLinked, BackupKept, Replaced, FolderOpened };
  Step step = Step::None;
  std::string folderDescriptor;
  int synced = 0;
  const int replaced = TimesReplaced(calls, save);
  std::ifstream lines(calls);
  const std::regex folderOpened(fmt::format(R"(openat\(AT_FDCWD, "{}", [^)]*O_DIRECTORY[^)]*\) = (\d+))", folder));
  const std::regex backupLinked(fmt::format(R"re(link\("{0}", "({0}\.bak\.~tmp~\w{{12}})"\) = 0)re", save));
  std::string backupsFreshName;
  for (std::string line; std::getline(lines, line);) {
    SCOPED_TRACE(line);
    std::smatch match;
    EXPECT_EQ(line.find(fmt::format("rename(\"{}\"", save)), line.npos) << "save.json is never renamed away";
    EXPECT_EQ(line.find(fmt::format("unlink(\"{}.bak\")", save)), line.npos) << "no backup is removed";
    if (std::regex_search(line, match, backupLinked)) {
      step = Step::BackupLinked;
      backupsFreshName = match[1];
    } else if (step == Step::BackupLinked &&
               line == fmt::format("rename(\"{}\", \"{}.bak\") = 0", backupsFreshName, save)) {
      step = Step::BackupKept;
    } else if (line.starts_with("rename(") && line.ends_with(fmt::format(", \"{}\") = 0", save))) {
      EXPECT_EQ(step, Step::BackupKept);
      step = Step::Replaced;
    } else if (step == Step::Replaced && std::regex_search(line, match, folderOpened)) {
      step = Step::FolderOpened;
      folderDescriptor = match[1];
    } else if (step == Step::FolderOpened &&
               std::regex_match(line, std::regex(fmt::format(R"(fsync\({}\) += 0)", folderDescriptor)))) {
      step = Step::None;
      ++synced;
    }
  }
  EXPECT_GE(replaced, 1);
  EXPECT_EQ(synced, replaced);
}

// As on a FAT stick or some network folders, which have no hard links.
TEST(DurableSave, WhereTheFolderCannotHoldLinksTheBackupIsAWholeCopy) {
  SKIP_UNLESS_STRACE_CAN_TRACE();
  const Home home(SaveAt({0, 1, 1}));
  TracedGame traced(home, {"-o", "/dev/null", "-e", "trace=link,linkat", "-e", "inject=link,linkat:error=EPERM"});
  traced.WaitForGame();
  WaitUntil("the first save", [&] {
    return traced.tracer().HasEnded() ||
           engine::ReadFile(home.saveFile()).value_or("").find("current_attempt") != std::string::npos;
  });
  traced.Send(SIGTERM);
  ASSERT_EQ(traced.tracer().WaitForEnd(), EXIT_SUCCESS);
  EXPECT_EQ(traced.tracer().Printed(), "");
  // Each flush keeps the one before it, so the launch's last is kept and the backup is a save of this launch's.
  EXPECT_THAT(engine::ReadFile(home.saveFile().string() + ".bak").value_or(""),
              testing::HasSubstr("\"current_attempt\""));
  EXPECT_EQ(hard_link_count(home.saveFile()), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.gameFolder()), {}), 5)
      << "save.json, its backup, device-id, the lock and the log, and nothing that a copy left";
}

}  // namespace
}  // namespace desktop
