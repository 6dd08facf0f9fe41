#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "scene/Game.h"
#include "services/LocalServices.h"
#include "support/FrameDriver.h"
#include "support/TestHost.h"

namespace platform {
class GameData;
}

namespace support {

struct LaunchOptions {
  std::uint64_t seed = 1;
  /// Saved over whatever the store already holds.
  engine::KeyValueStore::Values saved = {};
  com::Vantrel::Game::ContentEdit editContent = {};
};

/// The real game with the real assets, on a host that lives in memory. The store, the log and the sounds played
/// (`feedback.sounds`) last from one launch to the next. FrameDriver.h steps it.
class HeadlessGame : public TestHost {
 public:
  HeadlessGame();
  ~HeadlessGame();

  /// Builds the scene and steps no frame. Quits a running game first.
  void Launch(LaunchOptions options = {});
  /// Quits, and launches with the same seed and content on what was saved.
  void Relaunch();
  /// Ends the game in order. Does nothing when none is running.
  void Quit();
  /// Ends the game as a kill would: only what was flushed is left in the store.
  void Kill();

  bool IsRunning() const { return _game != nullptr; }
  com::Vantrel::Game& game() const;
  /// May be scripted before the first launch and read after a quit. Each later launch starts with new ones.
  com::Vantrel::LocalServices& services() const { return *_services; }
  /// What the engine and the bus have contained, over all launches.
  int FailureCount() const;

  /// The scene's first component of that class, active or not. Throws when there is none.
  template <class T>
  static T& Find() {
    T* found = engine::SceneRoot().FindBelow<T>();
    if (!found) found = engine::OverlayRoot().FindBelow<T>();
    if (!found) throw std::logic_error(fmt::format("The scene has no {}", engine::TypeName<T>()));
    return *found;
  }

  /// The first object of that name, an active one if there is any. Throws when there is none.
  static engine::SceneObject& FindObject(std::string_view name);

  /// Presses and releases a pointer at the centre, so that whatever covers the target takes the click.
  static void Click(const engine::SceneObject& target) { Click(CenterOf(target)); }
  static void Click(const engine::Component& target) { Click(target.object()); }
  static void Click(engine::Vec2 position) { support::Click(position); }
  static engine::Vec2 CenterOf(const engine::SceneObject& object);

  /// Draws the present frame with the real renderer into build/screens/NAME.png, and gives that path.
  static std::filesystem::path SaveScreen(const std::string& name, engine::Vec2i size = {540, 960});

 private:
  void Stop();

  LaunchOptions _options;
  std::unique_ptr<com::Vantrel::LocalServices> _services;
  std::unique_ptr<com::Vantrel::Game> _game;
  bool _hasLaunched = false;
  int _earlierFailures = 0;
};

/// Where the build has imported the assets.
std::filesystem::path DataFolder();
/// Its pictures and font, loaded once for all games.
const platform::GameData& Data();

}  // namespace support
