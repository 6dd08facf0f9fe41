#pragma once

#include <utility>

#include "desktop/Process.h"
#include "engine/store/KeyValueStore.h"
#include "level/LevelPosition.h"

namespace desktop {

/// For a game whose window nobody needs to see or touch.
inline const std::string kNoWindow = "SDL_VIDEODRIVER=dummy";

std::filesystem::path BuiltProgram();

/// The saved keys of a player who has come that far.
engine::KeyValueStore::Values SaveAt(com::Vantrel::LevelPosition position);

/// One player's files, which last from one launch to the next.
class Home final {
 public:
  /// Starts with those values saved.
  explicit Home(const engine::KeyValueStore::Values& values = {});
  /// In a data folder of one's own, such as the share/ of a prefix that the game is installed in.
  explicit Home(std::filesystem::path dataHome) : _path(std::move(dataHome)) {}

  /// What XDG_DATA_HOME is set to.
  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path gameFolder() const { return _path / "snugload"; }
  std::filesystem::path saveFile() const { return gameFolder() / "save.json"; }
  std::filesystem::path logFile() const { return gameFolder() / "snugload.log"; }

  /// What a launch would load now. Throws when it would find the save damaged.
  int SavedInt(std::string_view key) const;
  int SavedLevel() const;

 private:
  support::TemporaryFolder _folder;
  std::filesystem::path _path = _folder.path();
};

/// What the program is started with, to play from those files on that display. `overrides` hold "NAME=value" to use
/// in place of the usual ones, or beside them.
Words GameEnvironment(const Home& home, const std::string& display, const Words& overrides = {});

/// The real program, watched through its log.
class RunningGame final {
 public:
  /// `display` is the variable that tells it where to open its window.
  RunningGame(const Home& home, const std::string& display, const std::filesystem::path& program = BuiltProgram(),
              const Words& overrides = {});

  Process& process() { return _process; }
  int TimesLogged(const std::string& text) const;

  /// Throws at once when the game ends before the condition holds.
  void WaitFor(const std::string& what, const std::function<bool()>& condition);
  /// Does the action, and waits until the text is logged once more than before it.
  void Await(const std::string& text, const std::function<void()>& action);
  /// Until the next board has driven in and its boxes begin to appear.
  void WaitForBoard();
  /// Expects it to end with success, having printed nothing.
  void ExpectCleanEnd();

 private:
  const Home& _home;
  Process _process;
  int _boardsSeen = 0;
};

}  // namespace desktop
