/*
 * Builds, ends and inspects one game at a time on a host in memory. Launch ends the running game,
 * merges saved values into the store and builds the next game on it. Quit and Kill both finish in
 * Stop, but Kill then puts the store back to what had been flushed. Failure counts are carried
 * over, so they can be read after the game has gone.
 */
#include "support/HeadlessGame.h"

#include "engine/draw/DrawList.h"
#include "platform/data/GameData.h"
#include "platform/render/Snapshot.h"
#include "support/BuildFolders.h"
#include "support/ScreenFile.h"

namespace support {
namespace {

using com::Vantrel::LocalServices;
using engine::SceneObject;

void Collect(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
  if (object.name() == name) found.push_back(&object);
  for (const auto& child : object.children()) Collect(*child, name, found);
}

}  // namespace

HeadlessGame::HeadlessGame() : _services(std::make_unique<LocalServices>()) {}
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Launch(LaunchOptions options) {
  Quit();
  // The first launch keeps the constructor's services, with whatever a test has scripted on them.
  if (std::exchange(_hasLaunched, true)) _services = std::make_unique<LocalServices>();
  if (!options.saved.empty()) {
    // insert leaves existing keys alone, so the options win over the store.
    options.saved.insert(store.values().begin(), store.values().end());
    // Emptied here, so that a relaunch does not put these values back over later progress.
    store = MemoryStore(std::exchange(options.saved, {}));
  }
  _options = std::move(options);
  const engine::Host host = For(Data().font(), Data().sprites(), _options.seed);
  _game = std::make_unique<com::Vantrel::Game>(host, *_services, DataFolder(), _options.editContent);
}

void HeadlessGame::Relaunch() { Launch(_options); }

void HeadlessGame::Quit() {
  if (!_game) return;
  _game->runtime().Quit();
  Stop();
}

void HeadlessGame::Kill() {
  // Copied before Stop, so nothing written while the game is destroyed survives.
  const engine::KeyValueStore::Values flushed = store.saved;
  Stop();
  store = MemoryStore(flushed);
}

void HeadlessGame::Stop() {
  // Must come before the reset: 3 earlier failures and 2 of this game become 5, and the 2 are gone
  // with the game.
  _earlierFailures = FailureCount();
  _game.reset();
}

com::Vantrel::Game& HeadlessGame::game() const {
  if (!_game) throw std::logic_error("No game has been launched");
  return *_game;
}

int HeadlessGame::FailureCount() const { return _earlierFailures + (_game ? _game->runtime().failureCount() : 0); }

SceneObject& HeadlessGame::FindObject(std::string_view name) {
  std::vector<SceneObject*> found;
  Collect(engine::SceneRoot(), name, found);
  Collect(engine::OverlayRoot(), name, found);
  if (found.empty()) throw std::logic_error(fmt::format("The scene has no object named \"{}\"", name));
  const auto active = std::ranges::find_if(found, &SceneObject::IsActive);
  return active != found.end() ? **active : *found.front();
}

engine::Vec2 HeadlessGame::CenterOf(const SceneObject& object) {
  return object.transform().ToWorld(engine::Vec3(object.transform().rect().center(), 0));
}

std::filesystem::path HeadlessGame::SaveScreen(const std::string& name, engine::Vec2i size) {
  engine::DrawList list;
  engine::Runtime::Current().Draw(list);
  const auto file = ScreenFile(name);
  platform::Snapshot(list, Data(), size).SavePng(file);
  return file;
}

std::filesystem::path DataFolder() { return std::filesystem::path(SNUGLOAD_BINARY_DIR) / "data"; }

const platform::GameData& Data() {
  static const platform::GameData data(DataFolder());
  return data;
}

}  // namespace support
