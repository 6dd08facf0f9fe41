#include <csignal>

#include <gmock/gmock.h>

#include "desktop/RunningGame.h"
#include "desktop/TracedGame.h"
#include "engine/store/Files.h"
#include "support/OddFiles.h"

namespace desktop {
namespace {

using support::Odd;

using Placement = std::vector<std::pair<std::string, Odd>>;

/// The game flushes this once the first board is set up.
bool HasSaved(const Home& home) {
  return engine::ReadOwnFile(home.saveFile()).value_or("").find("current_attempt") != std::string::npos;
}

TEST(OddFiles, NothingAtTheGamesFileNamesIsFollowedWaitedOnOrInTheWay) {
  const std::pair<Placement, std::string> cases[] = {
      {{{"snugload.log", Odd::LinkToAFile}, {"device-id", Odd::LinkToAFile}, {"save.json.tmp", Odd::LinkToAFile}}, ""},
      {{{"snugload.log", Odd::Pipe},
        {"device-id", Odd::Pipe},
        {"save.json.tmp", Odd::Folder},
        {"save.json.bak", Odd::Folder}},
       "error: [^\n]+/save.json.bak cannot be read. It is set aside, so that the backup can be kept.\n"},
      {{{"snugload.log", Odd::SecondNameOfAFile},
        {"device-id", Odd::SecondNameOfAFile},
        {"save.json.bak", Odd::SecondNameOfAFile}},
       "error: [^\n]+/save.json.bak cannot be read. It is set aside, so that the backup can be kept.\n"},
  };
  for (const auto& [placement, printed] : cases) {
    const Home home(SaveAt({0, 1, 1}));
    const std::filesystem::path elsewhere = home.path() / "elsewhere";
    std::ofstream(elsewhere) << "not the game's";
    for (const auto& [name, odd] : placement) support::MakeOdd(odd, home.gameFolder() / name, elsewhere);

    Process game({BuiltProgram()}, GameEnvironment(home, kNoWindow));
    WaitUntil("the first save", [&] { return game.HasEnded() || HasSaved(home); });
    game.Send(SIGTERM);
    EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
    EXPECT_THAT(game.Printed(), testing::MatchesRegex(printed));
    EXPECT_EQ(engine::ReadFile(elsewhere), "not the game's");
    EXPECT_EQ(home.SavedLevel(), 1);
  }
}

TEST(OddFiles, AtTheLocksNameDoNotLetASecondCopyIn) {
  const std::pair<std::string, Odd> cases[] = {{"elsewhere", Odd::LinkToAFile},
                                               {"missing", Odd::LinkToAFile},
                                               {"", Odd::Pipe},
                                               {"", Odd::Folder},
                                               {"elsewhere", Odd::SecondNameOfAFile}};
  for (const auto& [target, odd] : cases) {
    SCOPED_TRACE(fmt::format("{} to {}", static_cast<int>(odd), target));
    const Home home(SaveAt({0, 1, 1}));
    const std::filesystem::path elsewhere = home.path() / "elsewhere";
    std::ofstream(elsewhere) << "not the game's";
    support::MakeOdd(odd, home.gameFolder() / "snugload.lock", home.path() / target);

    Process first({BuiltProgram()}, GameEnvironment(home, kNoWindow));
    WaitUntil("the first save", [&] { return first.HasEnded() || HasSaved(home); });
    Process second({BuiltProgram()}, GameEnvironment(home, kNoWindow));
    EXPECT_EQ(second.WaitForEnd(), EXIT_FAILURE);
    EXPECT_EQ(second.Printed(), "snugload: The game is already running for this player.\n");
    first.Send(SIGTERM);
    EXPECT_EQ(first.WaitForEnd(), EXIT_SUCCESS);
    EXPECT_EQ(first.Printed(), "");
    EXPECT_TRUE(exists(symlink_status(home.gameFolder() / "snugload.lock.bad")));
    EXPECT_EQ(engine::ReadFile(elsewhere), "not the game's");
  }
}

// The kernel is made to refuse the lock, as a network folder may.
TEST(OddFiles, AFolderThatCanBeWrittenButNotLockedIsNotPlayedIn) {
  const Home home(SaveAt({0, 1, 1}));
  const std::string before = engine::ReadFile(home.saveFile()).value();
  TracedGame game(home, {"-o", "/dev/null", "-e", "trace=flock", "-e", "inject=flock:error=ENOLCK"});
  game.game();
  EXPECT_EQ(game.tracer().WaitForEnd(), EXIT_FAILURE);
  EXPECT_THAT(game.tracer().Printed(),
              testing::MatchesRegex("snugload: The game cannot start: [^\n]+/snugload.lock cannot be "
                                    "locked \\(No locks available\\)[^\n]+\n"));
  EXPECT_EQ(engine::ReadFile(home.saveFile()), before);
}

}  // namespace
}  // namespace desktop
