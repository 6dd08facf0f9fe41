/*
 * Puts GamePlayManager and Gameplay on the game manager object and connects them to components
 * from elsewhere in the scene. References are requested through scene.Link, and work that reads
 * them is put off with scene.Later.
 */
#include "level/BlockGridPlayer.h"
#include "level/GamePlayManager.h"
#include "level/Gameplay.h"
#include "level/LevelMovesCounter.h"
#include "level/tracking/GameplayTracker.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/assets/Content.h"
#include "ui/hud/GameplayUIPresentation.h"

namespace com::Vantrel {
namespace {

// Takes the first sub-level of each main level, in catalogue order. A main level without
// sub-levels is an error here, not skipped.
GamePlayManager::Levels FirstBoards(const AllGridLevelsData& catalogue) {
  GamePlayManager::Levels boards;
  for (const BlocksGridLevelGroup& mainLevel : catalogue.levels) boards.push_back(mainLevel.subLevels.at(0));
  return boards;
}

void AddManager(SceneBuilder& scene) {
  auto& manager = scene.layers.gameManager.Add<GamePlayManager>();
  const GamePlayManager::Levels boards = FirstBoards(*scene.content.catalogue);
  manager.config() = {.gameplayData = {.levels = boards}, .levels = boards, .levelGroup = scene.content.catalogue};
  scene.Link(manager.references().blockGridPlayer, manager.references().levelMovesCounter);
}

void AddGameplay(SceneBuilder& scene) {
  auto& gameplay = scene.layers.gameManager.Add<Gameplay>();
  // The names bind to the fields themselves, in the order of their declaration, so linking them
  // fills the component.
  auto& [board, hud, tracker] = gameplay.references();
  scene.Link(board, hud, tracker);
  // The controller is looked up inside the callback because its reference may not be set yet at
  // this point.
  scene.Later([&gameplay] { gameplay.config().blockGridConfig = gameplay.references().blockGridController->config(); });
}

}  // namespace

void BuildGameManager(SceneBuilder& scene) {
  AddManager(scene);
  AddGameplay(scene);
}

}  // namespace com::Vantrel
