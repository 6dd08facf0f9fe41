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

/// There is no window manager, so the test closes the box as the player would.
void CloseTheMessageBox(const VirtualDisplay& display) {
  WaitUntil("the message box", [&] {
    try {
      display.CloseWindow();
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  });
}

TEST(SecondCopy, FindsTheFolderTakenSaysSoAndWritesNothing) {
  const Home home(SaveAt({0, 1, 1}));
  RunningGame first(home, kNoWindow);
  first.WaitForBoard();
  const auto before = Contents(home.gameFolder());
  const VirtualDisplay display;

  for (const std::string& where : {kNoWindow, display.Variable()}) {
    Process second({BuiltProgram()}, GameEnvironment(home, where));
    if (where != kNoWindow) CloseTheMessageBox(display);
    EXPECT_EQ(second.WaitForEnd(), EXIT_FAILURE);
    EXPECT_EQ(second.Printed(), kTaken);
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
