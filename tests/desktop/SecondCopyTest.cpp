#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "desktop/RunningGame.h"
#include "desktop/TracedGame.h"
#include "desktop/VirtualDisplay.h"
#include "engine/store/Files.h"

namespace desktop {
namespace {

const std::string kTaken = "snugload: The game is already running for this player.\n";

/// Every file in the folder, by name.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    contents[entry.path().filename()] = engine::ReadFile(entry.path()).value_or("");
  }
  return contents;
}

/// How the player, or the desktop, ends the message box.
struct Ending {
  std::string name;
  std::function<void(const VirtualDisplay&, Process&)> act;
};

const Ending kEndings[] = {
    // There is no window manager, so the test sends what the box's close button would.
    {"its close button", [](const VirtualDisplay& display, Process&) { display.CloseWindow(); }},
    {"its OK button",
     [](const VirtualDisplay& display, Process&) { display.Click(display.WindowSize() - engine::Vec2i(88, 50)); }},
    // As a logout does: the box goes with the program, and nothing of it stays on the screen.
    {"SIGTERM", [](const VirtualDisplay&, Process& second) { second.Send(SIGTERM); }},
    {"SIGHUP", [](const VirtualDisplay&, Process& second) { second.Send(SIGHUP); }},
};

TEST(SecondCopy, FindsTheFolderTakenSaysSoInAWindowAndWritesNothing) {
  SKIP_UNLESS_A_DISPLAY_CAN_START();
  const Home home(SaveAt({0, 1, 1}));
  RunningGame first(home, kNoWindow);
  first.WaitForBoard();
  const auto before = Contents(home.gameFolder());
  const VirtualDisplay display;

  Process headless({BuiltProgram()}, GameEnvironment(home, kNoWindow));
  EXPECT_EQ(headless.WaitForEnd(), EXIT_FAILURE);
  EXPECT_EQ(headless.Printed(), kTaken);
  for (const Ending& ending : kEndings) {
    Process second({BuiltProgram()}, GameEnvironment(home, display.Variable()));
    WaitUntil("the message box", [&] { return second.HasEnded() || display.ShowsAGameWindow(); });
    ASSERT_TRUE(display.ShowsAGameWindow()) << "No message box, and it printed: " << second.Printed();
    if (&ending == &kEndings[0]) display.SaveWindow("second-copy");
    ending.act(display, second);
    EXPECT_EQ(second.WaitForEnd(), EXIT_FAILURE) << ending.name;
    EXPECT_EQ(second.Printed(), kTaken) << ending.name;
    WaitUntil("the message box to go after " + ending.name, [&] { return !display.ShowsAGameWindow(); });
  }
  auto after = Contents(home.gameFolder());
  EXPECT_THAT(after["snugload.log"], testing::StartsWith(before.at("snugload.log")));
  after["snugload.log"] = before.at("snugload.log");
  EXPECT_EQ(after, before);

  first.process().Send(SIGTERM);
  first.ExpectCleanEnd();
  EXPECT_EQ(home.SavedLevel(), 1);
}

// B opens the lock's file first and stalls before it locks it, A comes a little later, and C later still: the one
// that locks first plays, A on a machine at rest, and the others end.
TEST(SecondCopy, OfCopiesThatRaceWithAStalledOneOnlyOnePlays) {
  SKIP_UNLESS_STRACE_CAN_TRACE();
  const Home home(SaveAt({0, 1, 1}));
  TracedGame b(home, {"-f", "-o", "/dev/null", "-e", "trace=flock", "-e", "inject=flock:delay_enter=400000:when=1"});
  b.WaitForGame();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  Process a({BuiltProgram()}, GameEnvironment(home, kNoWindow));
  std::this_thread::sleep_for(std::chrono::milliseconds(650));
  Process c({BuiltProgram()}, GameEnvironment(home, kNoWindow));

  const std::array<Process*, 3> copies{&b.tracer(), &a, &c};
  const auto ended = [&] { return std::ranges::count_if(copies, [](Process* copy) { return copy->HasEnded(); }); };
  WaitUntil("all copies but one to end", [&] { return ended() >= 2; });
  ASSERT_EQ(ended(), 2);
  for (Process* copy : copies) {
    if (!copy->HasEnded()) copy->Send(SIGTERM);
    const bool isPlayer = copy->WaitForEnd() == EXIT_SUCCESS;
    EXPECT_EQ(copy->Printed(), isPlayer ? "" : kTaken);
  }
  EXPECT_EQ(home.SavedLevel(), 1);
}

}  // namespace
}  // namespace desktop
