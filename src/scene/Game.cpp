#include "scene/Game.h"

#include "scene/Builders.h"
#include "scene/SceneBuilder.h"

namespace com::Vantrel {
namespace {

void BuildScene(SceneBuilder& scene) {
  BuildSharedServices(scene);

  // analytics
  BuildAnalytics(scene);

  // ads
  BuildAds(scene);
  BuildRewardReceivers(scene);
  BuildVideoCard(scene);

  // board
  BuildBoard(scene);
  BuildTray(scene);

  // level
  BuildResourceStore(scene);
  BuildGameManager(scene);
  BuildLevelLoader(scene);
  BuildMovesBadge(scene);
  BuildSubLevelBars(scene);
  BuildCoinPill(scene);
  BuildUnlockPreview(scene);
  BuildLevelButtons(scene);

  // mechanics
  BuildStreet(scene);
  BuildTrucks(scene);
  BuildEarthquake(scene);
  BuildHints(scene);

  // powerups
  BuildPowerups(scene);
  BuildPowerupHud(scene);
  BuildMoveHand(scene);

  // screens
  BuildScreenStack(scene);
  BuildResultCard(scene);

  // popups
  BuildPopups(scene);
  BuildPlayTracking(scene);

  // effects
  BuildBoardEffects(scene);
  BuildExplodingStack(scene);

  scene.Finish();
}

}  // namespace

Game::Game(const engine::Host& host, LocalServices& services, const std::filesystem::path& dataFolder,
           const ContentEdit& editContent)
    : _assets(dataFolder, host.sprites), _content(LoadContent(_assets)), _runtime(host) {
  if (editContent) editContent(_content, _assets);
  engine::SceneRoot().AddChild("Snugload", [&](SceneObject& root) {
    root.transform().Stretch();
    SceneBuilder scene(root, _assets, _content, services);
    BuildScene(scene);
  });
}

}  // namespace com::Vantrel
