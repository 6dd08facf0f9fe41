/*
 * Runs FileStore against real files in a temporary folder and checks what survives a reopening, a
 * failed write, damage, and odd things standing at its file names. A store reads its values when
 * opened, changes them in memory and writes them at Flush, so most tests save with one store and
 * look through a fresh one. The save is save.json, the one before it becomes save.json.bak, and a
 * damaged file is moved aside to a .bad name when the next save is made. Complaints gather in the
 * fixture's log, which many tests check at the end.
 */
#include <gmock/gmock.h>

#include "engine/store/FileStore.h"
#include "engine/store/WriteGuard.h"
#include "support/OddFiles.h"
#include "support/TemporaryFolder.h"
#include "support/TestHost.h"

namespace engine {
namespace {

using support::Odd;
using testing::HasSubstr;
using Values = KeyValueStore::Values;

/// What subscribes to the store's events.
struct Listener final : Tracked {};

class FileStoreTest : public testing::Test {
 protected:
  // Reads the folder anew at each call, so a check through it sees what is on disk and not what
  // another store holds in memory.
  FileStore Open() { return FileStore(folder / "save.json", log); }

  // Stands for one whole run of the game: load, change, flush, close.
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
  // Had this written anything, the first save would have become the backup, so the missing backup
  // shows that it did not.
  SaveLevel(1);
  EXPECT_FALSE(folder.Read("save.json.bak"));
}

TEST_F(FileStoreTest, ValuesOfTheWrongKindReadAsAbsent) {
  // The last three numbers do not fit a 32-bit int: 2147483648 is one above its highest value and
  // -2147483649 one below its lowest. They are dropped, not cut down to fit.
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
  // In turn: JSON that breaks off, an empty file, bytes that are not text, and sound JSON that is
  // a list instead of an object.
  const std::vector<std::pair<std::string, std::string>> cases{{R"({"level": 2)", "save.json.bad"},
                                                               {"", "save.json.bad.2"},
                                                               {"\xff\x01", "save.json.bad.3"},
                                                               {"[2]", "save.json.bad.4"}};

  for (const auto& [bytes, asideName] : cases) {
    folder.Write("save.json", bytes);
    EXPECT_EQ(Open().GetInt("level"), 1) << "the damaged file must never become the backup";
    EXPECT_EQ(folder.Read("save.json"), bytes) << "opening alone touches nothing";
    // This save moves the damaged file aside and leaves the backup at level 1, which is why each
    // round can expect 1 again.
    SaveLevel(3);
    EXPECT_EQ(Open().GetInt("level"), 3);
  }
  // Checked after all rounds, so that a later file taking the name of an earlier one would show.
  for (const auto& [bytes, asideName] : cases) EXPECT_EQ(folder.Read(asideName), bytes);
  EXPECT_THAT(log.errors, testing::Contains(HasSubstr("save.json cannot be read")));
}

TEST_F(FileStoreTest, AnUnreadableBackupThatWasTheLastHopeIsReportedAndKeptToo) {
  folder.Write("save.json", R"({"level": 8)");
  folder.Write("save.json.bak", R"({"level": 7)");
  // The first save finds no readable save to turn into a backup. The second does, and then needs
  // the name at which the damaged backup stands.
  SaveLevel(1);
  SaveLevel(2);
  EXPECT_EQ(folder.Read("save.json.bad"), R"({"level": 8)");
  EXPECT_EQ(folder.Read("save.json.bak.bad"), R"({"level": 7)");
  EXPECT_THAT(log.errors, testing::Contains(HasSubstr("save.json.bak cannot be read")));
}

TEST_F(FileStoreTest, AKillAtAnyStepOfAFlushLeavesTheLastSaveOrTheOneBeforeAndTheNextFlushWorks) {
  namespace fs = std::filesystem;
  using Step = std::function<void(const fs::path&)>;
  // The steps of the flush of level 5 over level 4, whose backup holds level 3.
  const std::vector<std::pair<std::string, Step>> steps{
      {"the fresh file written",
       [](const fs::path& here) { std::ofstream(here / "save.json.~tmp~f7Qk2pA9xZ0c") << R"({"level": 5})"; }},
      {"the backup linked",
       [](const fs::path& here) {
         fs::create_hard_link(here / "save.json", here / "save.json.bak.~tmp~b8Rm3xQ1w2E3");
       }},
      {"the backup renamed",
       [](const fs::path& here) { fs::rename(here / "save.json.bak.~tmp~b8Rm3xQ1w2E3", here / "save.json.bak"); }},
      {"the fresh file renamed",
       [](const fs::path& here) { fs::rename(here / "save.json.~tmp~f7Qk2pA9xZ0c", here / "save.json"); }},
  };
  // Each round starts from a new folder with level 4 saved and level 3 behind it, then replays the
  // first steps by hand and stops, as a kill would. Until the last rename save.json is still level
  // 4; after it, level 5. After two steps, for example, both temporary files are left lying there
  // and the save has a second name.
  for (std::size_t done = 1; done <= steps.size(); ++done) {
    SCOPED_TRACE("killed after " + steps[done - 1].first);
    const support::TemporaryFolder here;
    const auto open = [&] { return FileStore(here / "save.json", log); };
    for (const int level : {3, 4}) {
      FileStore store = open();
      store.SetInt("level", level);
      store.Flush();
    }
    for (std::size_t step = 0; step < done; ++step) steps[step].second(here.path());

    FileStore store = open();
    const int level = store.GetInt("level");
    EXPECT_EQ(level, done == steps.size() ? 5 : 4);
    store.SetInt("level", 6);
    store.Flush();
    EXPECT_EQ(open().GetInt("level"), 6);
    // The backup must hold the level that was just read, whichever step the kill came after, so
    // leftovers of the broken flush have not got into it.
    EXPECT_THAT(here.Read("save.json.bak"), testing::Optional(HasSubstr(fmt::format(R"("level": {})", level))));
  }
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(FileStoreTest, AFailedWriteIsReportedOnceKeepsTheOldFileLeavesNothingAndIsTriedAgain) {
  SaveLevel(1);
  FileStore store = Open();
  const Listener listener;
  std::vector<std::string> told;
  // Notes the text at each change, so the list ends up with one entry for the failure, although
  // two flushes fail, and one for the recovery.
  store.FlushFailureChanged().Subscribe(listener, [&] { told.push_back(store.flushFailure()); });
  store.SetInt("level", 2);
  {
    // The disk counts as full while this object lives, so the block must end before the flush that
    // is to succeed.
    const support::FullDisk full;
    store.Flush();
    store.Flush();
  }
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::AllOf(HasSubstr("could not be saved"),
                                                              HasSubstr((folder.path() / "save.json:").string()))));
  EXPECT_EQ(Open().GetInt("level"), 1);
  // Only save.json is there: the failed flushes removed their temporary files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

  // No value is set again before this flush, so the failed change must still be counted as
  // unsaved.
  store.Flush();
  EXPECT_EQ(Open().GetInt("level"), 2);
  EXPECT_THAT(told, testing::ElementsAre("Progress cannot be saved: File too large.", ""));
}

/// Says no, or yes, as a test wants, and notes whether it was let go.
struct Guard final : WriteGuard {
  std::string refusal;
  bool isReleased = false;

  // What is answered here ends up in the store's failure text, after "Progress is no longer saved:
  // ".
  std::string Hold() override { return refusal; }
  void Release() override { isReleased = true; }
};

// As when another copy has written its own progress there, or the player has restored the folder from a copy: what
// stands there then is newer than what this copy has.
TEST_F(FileStoreTest, AFolderThatIsNoLongerThisCopysIsNeverWrittenAgain) {
  const std::string restored = R"({"level": 10})";  // what the player put back
  const std::pair<std::string, std::function<void(Guard&)>> cases[] = {
      {"Progress is no longer saved: another copy of the game has your folder.",
       [](Guard& guard) { guard.refusal = "another copy of the game has your folder"; }},
      {"Progress is no longer saved: the save was replaced while the game ran.",
       [&](Guard&) { folder.Write("save.json", restored); }},
  };
  for (const auto& [told, change] : cases) {
    SCOPED_TRACE(told);
    // Declared before the store and so destroyed after it, since the store works with the guard.
    Guard guard;
    FileStore store = Open();
    store.GuardWith(guard);
    store.SetInt("level", 4);
    // In the second round the file already holds level 4 from the first, so there is nothing to
    // write here, and the store has to notice the replacement by what it read on opening.
    store.Flush();
    change(guard);
    // Taken after the change, so in the second case it is the restored level 10 that must stay.
    const std::optional<std::string> before = folder.Read("save.json");

    // Two flushes, because the guard refuses only the first: the second shows that the store has
    // given up for good.
    for (const int level : {5, 6}) {
      store.SetInt("level", level);
      store.Flush();
      guard.refusal.clear();  // a copy that found it taken once does not write when it is free again
    }
    EXPECT_EQ(folder.Read("save.json"), before);
    EXPECT_EQ(store.flushFailure(), told);
    EXPECT_TRUE(guard.isReleased) << "a copy started afresh may take it";
  }
  EXPECT_THAT(log.errors, testing::Each(HasSubstr("Nothing more is written to")));
}

// As a tool that merges equal files, or one that syncs the folder, leaves it: nothing newer is there.
TEST_F(FileStoreTest, ASaveReplacedByTheSameBytesOrSetAsideIsWrittenOver) {
  FileStore store = Open();
  store.SetInt("level", 1);
  store.Flush();
  const std::vector<std::function<void()>> changes{
      [&] { folder.Write("save.json", *folder.Read("save.json")); },
      [&] { std::filesystem::rename(folder / "save.json", folder / "elsewhere"); },
  };
  for (int level = 2; const auto& change : changes) {
    change();
    store.SetInt("level", level);
    store.Flush();
    // The level is raised only after the comparison, ready for the next change.
    EXPECT_EQ(Open().GetInt("level"), level++);
  }
  EXPECT_EQ(store.flushFailure(), "");
}

// As on a FAT stick that is full: the new backup can be neither linked nor copied whole.
TEST_F(FileStoreTest, TheOldBackupStaysUntilANewOneIsWhole) {
  FileStore store = Open();
  store.SetInt("level", 1);
  store.Flush();
  store.SetInt("level", 2);
  store.SetString("name", std::string(8192, 'x'));  // so that a copy of this save cannot fit, as a fresh save can
  store.Flush();
  store.SetInt("level", 3);
  store.SetString("name", "");
  const bool isRun = support::RunWithoutLinks([&] {
    // The limit of 4096 bytes lets the small save of level 3 through but not a copy of the
    // 8192-character save of level 2. With links refused as well, no backup of level 2 can be
    // made, and the flush has to stop before it replaces the save.
    const support::FullDisk full(4096);
    store.Flush();
  });
  if (!isRun) GTEST_SKIP() << "the kernel cannot be made to refuse links here";

  EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("save.json.bak")));
  EXPECT_THAT(folder.Read("save.json.bak"), testing::Optional(HasSubstr(R"("level": 1)")));
  EXPECT_EQ(Open().GetInt("level"), 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "nothing left over";
  // With links and room back, the same pending change goes through: level 2 moves to the backup
  // and level 3 becomes the save.
  store.Flush();
  EXPECT_EQ(Open().GetInt("level"), 3);
  EXPECT_THAT(folder.Read("save.json.bak"), testing::Optional(HasSubstr(R"("level": 2)")));
}

// As a snapshot of the folder made with hard links leaves them. Reading harms nobody, and a rename replaces a name
// without touching the file's others.
TEST_F(FileStoreTest, ASaveOrBackupWithASecondNameIsReadAndReplacedLeavingTheOtherName) {
  for (const bool isSaveDamaged : {false, true}) {
    SCOPED_TRACE(isSaveDamaged ? "the backup read" : "the save read");
    const support::TemporaryFolder here;
    const std::string snapshot = R"({"level": 5, "coins": 200})";
    folder.Write("snapshot", snapshot);
    here.Write("save.json", isSaveDamaged ? "{" : "");
    // Makes room for the link. In the damaged case there is no backup yet, and removing a missing
    // file is no error.
    std::filesystem::remove(here / (isSaveDamaged ? "save.json.bak" : "save.json"));
    std::filesystem::create_hard_link(folder / "snapshot", here / (isSaveDamaged ? "save.json.bak" : "save.json"));

    FileStore store(here / "save.json", log);
    EXPECT_EQ(store.GetInt("level"), 5);
    EXPECT_EQ(store.GetInt("coins"), 200);
    // It takes two flushes to free both names. Where the save is the linked file, the first turns
    // it into the backup, and only the second replaces that.
    for (const int level : {6, 7}) {
      store.SetInt("level", level);
      store.Flush();
    }
    EXPECT_EQ(FileStore(here / "save.json", log).GetInt("level"), 7);
    EXPECT_EQ(folder.Read("snapshot"), snapshot);
    // Back to one name: neither the save nor the backup refers to the snapshot any more.
    EXPECT_EQ(hard_link_count(folder / "snapshot"), 1u);
    std::filesystem::remove(folder / "snapshot");
  }
  EXPECT_THAT(log.errors, testing::Each(HasSubstr("save.json cannot be read")));
}

TEST_F(FileStoreTest, WhatStandsAtItsNamesIsNeverFollowedWaitedOnOrInTheWay) {
  folder.Write("elsewhere", "not the game's");
  // Opening a pipe to read it normally waits for a writer, so a store that did so would hang this
  // test. A second name shares its content with the other file, so writing in place would change
  // "elsewhere". Four kinds at three names, less the two skipped below, make ten rounds.
  for (const Odd odd : {Odd::LinkToAFile, Odd::Pipe, Odd::Folder, Odd::SecondNameOfAFile}) {
    for (const std::string name : {"save.json", "save.json.bak", "save.json.tmp"}) {
      if (odd == Odd::LinkToAFile && name != "save.json.tmp") continue;  // left in the way on purpose: see below
      SCOPED_TRACE(fmt::format("{} at {}", static_cast<int>(odd), name));
      const support::TemporaryFolder here;
      const auto save = [&](int level) {
        FileStore store(here / "save.json", log);
        store.SetInt("level", level);
        store.Flush();
      };
      // For the other two names a sound save is there first, so the odd thing stands beside it.
      if (name != "save.json") save(1);
      MakeOdd(odd, here / name, folder / "elsewhere");

      save(2);
      // A second save, so that the backup's name is needed too, with a save ready to go there.
      save(3);
      EXPECT_EQ(FileStore(here / "save.json", log).GetInt("level"), 3);
      EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
    }
  }
  EXPECT_THAT(log.errors, testing::Not(testing::Contains(HasSubstr("could not be saved"))));
}

TEST_F(FileStoreTest, AFolderThatComesToItsNamesWhileTheGameRunsIsNotInTheWayEither) {
  for (const std::string name : {"save.json", "save.json.bak"}) {
    SCOPED_TRACE(name);
    const support::TemporaryFolder here;
    FileStore store(here / "save.json", log);
    // Two saves, so that both the save and its backup exist before one of them is swapped for a
    // folder.
    for (const int level : {1, 2}) {
      store.SetInt("level", level);
      store.Flush();
    }
    std::filesystem::remove(here / name);
    MakeOdd(Odd::Folder, here / name, {});

    store.SetInt("level", 3);
    // The same store goes on, without the look at the folder that a fresh one takes on opening. A
    // folder at the save's name must not count as a newer save either, or the store would stop
    // writing.
    store.Flush();
    EXPECT_EQ(FileStore(here / "save.json", log).GetInt("level"), 3);
  }
  EXPECT_THAT(log.errors, testing::Not(testing::Contains(HasSubstr("could not be saved"))));
}

/// What stands in the folder, by name.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // A directory is listed in no fixed order, so the names are sorted to make two listings
  // comparable.
  std::ranges::sort(names);
  return names;
}

// A link into a synced folder, say. Reading it harms nothing, but writing through it or over it would change a file
// that may not be the game's, and setting it aside would lose the player's way to it.
TEST_F(FileStoreTest, ALinkAtEitherNameIsPlayedFromButNeitherWrittenThroughNorReplaced) {
  struct Case {
    std::string link;
    std::optional<std::string> target;  ///< nothing where the link leads nowhere
    int level;                          ///< the level that is played from
  };
  const Case cases[] = {{"save.json", R"({"level": 5})", 5},
                        {"save.json", "{", 2},
                        {"save.json", std::nullopt, 2},
                        {"save.json.bak", R"({"level": 5})", 3}};
  for (const auto& [link, target, level] : cases) {
    SCOPED_TRACE(fmt::format("{} to {}", link, target.value_or("nothing")));
    const support::TemporaryFolder here;
    // Leaves level 3 in the save and level 2 in the backup. A link at the save's name that gives
    // nothing readable therefore leads to 2, and a link at the backup's name leaves 3 in play.
    for (const int saved : {2, 3}) {
      FileStore store(here / "save.json", log);
      store.SetInt("level", saved);
      store.Flush();
    }
    if (target) folder.Write("elsewhere", *target);
    std::filesystem::remove(here / link);
    std::filesystem::create_symlink(folder / "elsewhere", here / link);
    const std::vector<std::string> before = NamesIn(here.path());

    FileStore store(here / "save.json", log);
    EXPECT_EQ(store.GetInt("level"), level);
    // Known as soon as the store is opened, before anything is set or flushed.
    EXPECT_THAT(store.whyUnsaved(), HasSubstr((here / link).string() + " is a symbolic link"));
    store.SetInt("level", 9);
    store.Flush();
    EXPECT_EQ(FileStore(here / "save.json", log).GetInt("level"), level);
    // Compares optionals, so where the link led nowhere this also checks that no file was created
    // through it.
    EXPECT_EQ(folder.Read("elsewhere"), target);
    EXPECT_TRUE(IsLink(here / link));
    // The same names as before: nothing was set aside and no temporary file stayed.
    EXPECT_EQ(NamesIn(here.path()), before);
    // The third case needs its link to lead nowhere, so the target must not be left from the round
    // before.
    std::filesystem::remove(folder / "elsewhere");
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(FileStoreTest, ALinkThatComesToTheSavesNameWhileTheGameRunsIsLeftAndTheSaveFails) {
  folder.Write("elsewhere", R"({"level": 5})");
  FileStore store = Open();
  store.SetInt("level", 1);
  store.Flush();
  std::filesystem::remove(folder / "save.json");
  std::filesystem::create_symlink(folder / "elsewhere", folder / "save.json");

  store.SetInt("level", 2);
  store.Flush();
  // Here the flush logs an error, unlike a link found on opening, which is told through whyUnsaved
  // and leaves the log empty.
  EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("save.json is a symbolic link")));
  EXPECT_TRUE(IsLink(folder / "save.json"));
  EXPECT_EQ(folder.Read("elsewhere"), R"({"level": 5})");
  // The link was not set aside as if it were a damaged save.
  EXPECT_FALSE(IsTaken(folder / "save.json.bad"));
}

// As a launch through sudo leaves them: another user's save may be the player's best, which setting it aside, or
// saving over it, would lose.
TEST_F(FileStoreTest, FilesThatMayNotBeReadAreLeftAsTheyStandAndNothingIsSaved) {
  SaveLevel(1);
  SaveLevel(2);
  // An optional, because the store has to be built inside the call that takes the right away and
  // used after it.
  std::optional<FileStore> store;
  if (!support::RunWithoutTheRightToOpen([&] { store.emplace(folder / "save.json", log); })) {
    GTEST_SKIP() << "the kernel cannot be made to refuse opening here";
  }
  EXPECT_THAT(store->whyUnsaved(), testing::AllOf(HasSubstr("save.json cannot be read (Permission denied)"),
                                                  HasSubstr("save.json.bak cannot be read (Permission denied)")));
  store->SetInt("level", 3);
  // The files can be opened again by now, as the next check does, yet the store keeps to what it
  // found on opening and writes nothing.
  store->Flush();
  EXPECT_EQ(Open().GetInt("level"), 2);
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"save.json", "save.json.bak"}));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(FileStoreTest, BrokenTextDoesNotStopTheRestFromBeingSaved) {
  FileStore store = Open();
  // This byte cannot occur in UTF-8, which JSON text has to be. Only the level is checked below;
  // what becomes of the name is left open.
  store.SetString("name", "\xff");
  store.SetInt("level", 3);
  store.Flush();
  EXPECT_EQ(Open().GetInt("level"), 3);
}

}  // namespace
}  // namespace engine
