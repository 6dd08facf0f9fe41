#include <csignal>

#include <gmock/gmock.h>

#include "desktop/RunningGame.h"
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

}  // namespace
}  // namespace desktop
