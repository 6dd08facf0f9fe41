/*
 * Prepares a player's files, launches the game on them in a controlled environment and follows it
 * through its log. Home writes the save before a launch and reads it back from disk afterwards.
 * RunningGame learns of events by counting how often a text stands in the log, so its waits rest
 * on Start removing the old log first.
 */
#include "desktop/RunningGame.h"

#include <gmock/gmock.h>

#include "engine/store/FileStore.h"
#include "level/StoreKeys.h"
#include "support/BuildFolders.h"
#include "support/TestHost.h"

namespace desktop {
namespace {

using namespace com::Vantrel::CONSTANTS::PLAYER_PREFS;

const std::string kBoardArrived = "Buttons interactable set to: True";

/// The desktop's own libraries leak. The game's leaks show in the tests that run it without a window.
const std::string kNoLeakReport = "ASAN_OPTIONS=detect_leaks=0";
/// Without a graphics card a frame is drawn on every core, and on a busy machine it would wait for them all.
const std::string kDrawOnOneThread = "LP_NUM_THREADS=0";

Process Start(const Home& home, const std::string& display, const std::filesystem::path& program,
              const Words& overrides) {
  // A first launch has no log to remove, and this overload reports that here instead of throwing.
  std::error_code ignored;
  remove(home.logFile(), ignored);  // the last launch's lines must not pass for this one's
  return Process({program}, GameEnvironment(home, display, overrides));
}

}  // namespace

Words GameEnvironment(const Home& home, const std::string& display, const Words& overrides) {
  Words environment{display,
                    "HOME=" + home.path().string(),
                    "XDG_DATA_HOME=" + home.path().string(),
                    "SDL_AUDIODRIVER=dummy",
                    "LANG=C.UTF-8",  // as on most desktops, where the title is set in UTF-8
                    kNoLeakReport,
                    kDrawOnOneThread};
  for (const std::string& variable : overrides) {
    // Keeps the '=' so that only whole names match: "SDL_AUDIODRIVER=pulseaudio" gives
    // "SDL_AUDIODRIVER=" and displaces the dummy driver. Of two overrides with one name, the later
    // stays.
    const auto name = [](const std::string& setting) { return setting.substr(0, setting.find('=') + 1); };
    std::erase_if(environment, [&](const std::string& usual) { return name(usual) == name(variable); });
    environment.push_back(variable);
  }
  return environment;
}

std::filesystem::path BuiltProgram() { return std::filesystem::path(SNUGLOAD_BINARY_DIR) / "snugload"; }

engine::KeyValueStore::Values SaveAt(com::Vantrel::LevelPosition position) {
  return {{std::string(CURRENT_MAIN_LEVEL), position.mainLevel},
          {std::string(CURRENT_SUB_LEVEL), position.subLevel},
          {std::string(CURRENT_LEVEL), position.level}};
}

Home::Home(const engine::KeyValueStore::Values& values) {
  // Without values not even the game's folder is made, so the launch finds an empty home.
  if (values.empty()) return;
  create_directory(gameFolder());
  support::MemoryLog log;
  engine::FileStore store(saveFile(), log);
  // Takes integers only; std::get throws for a value of another type.
  for (const auto& [key, value] : values) store.SetInt(key, std::get<int>(value));
  store.Flush();
}

int Home::SavedInt(std::string_view key) const {
  support::MemoryLog log;
  // Opens the file afresh on each call, so it sees what has been written to disk, not what a
  // running game still holds in memory.
  const engine::FileStore store(saveFile(), log);
  if (!log.errors.empty()) throw std::runtime_error(log.errors.front());
  return store.GetInt(key);
}

int Home::SavedLevel() const { return SavedInt(CURRENT_LEVEL); }

// Only a reference to the home is kept, so the home must outlive this.
RunningGame::RunningGame(const Home& home, const std::string& display, const std::filesystem::path& program,
                         const Words& overrides)
    : _home(home), _process(Start(home, display, program, overrides)) {}

void RunningGame::WaitFor(const std::string& what, const std::function<bool()>& condition) {
  WaitUntil(what, [&] { return _process.HasEnded() || condition(); });
  // The game may log the awaited line and end between two polls. The condition is therefore asked
  // once more after the end, and only if it still fails is the end an error.
  if (!_process.HasEnded() || condition()) return;
  throw std::runtime_error(
      fmt::format("The game ended with {} before {}: {}", _process.WaitForEnd(), what, _process.Printed()));
}

void RunningGame::Await(const std::string& text, const std::function<void()>& action) {
  // Counted before the action, so that a line logged while it runs is not missed: with 2 before,
  // the wait is over at 3.
  const int before = TimesLogged(text);
  action();
  WaitFor(fmt::format("\"{}\" in the log", text), [&] { return TimesLogged(text) > before; });
}

void RunningGame::WaitForBoard() {
  // The first call waits for one arrival in the log, the second for two. A board that arrived
  // before the call still counts, but each board needs its own call, or a later one returns on an
  // old line.
  ++_boardsSeen;
  WaitFor("the board's arrival", [this] { return TimesLogged(kBoardArrived) >= _boardsSeen; });
}

void RunningGame::ExpectCleanEnd() {
  // Waits first, so that the output compared next is complete.
  EXPECT_EQ(_process.WaitForEnd(), EXIT_SUCCESS);
  EXPECT_EQ(_process.Printed(), "");
}

int RunningGame::TimesLogged(const std::string& text) const {
  // A log that does not exist yet counts as empty, which gives 0.
  const std::string log = engine::ReadFile(_home.logFile()).value_or("");
  int count = 0;
  for (std::size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
  return count;
}

}  // namespace desktop
