/*
 * Loads the content and builds the whole scene from it in one pass. The builders run one after
 * another, and the links they have put off are resolved at the end.
 */
#include "scene/Game.h"

#include "scene/Builders.h"
#include "scene/SceneBuilder.h"

namespace com::Vantrel {
namespace {

/// Within one layer, a later builder's objects are created later and drawn on top.
void BuildScene(SceneBuilder& scene) {
  BuildSharedServices(scene);
  BuildAnalytics(scene);

  BuildAds(scene);
  BuildRewardReceivers(scene);
  BuildVideoCard(scene);

  BuildBoard(scene);
  BuildTray(scene);

  BuildResourceStore(scene);
  BuildGameManager(scene);
  BuildLevelLoader(scene);
  BuildMovesBadge(scene);
  BuildSubLevelBars(scene);
  BuildCoinPill(scene);
  BuildUnlockPreview(scene);
  BuildLevelButtons(scene);

  BuildStreet(scene);
  BuildTrucks(scene);
  BuildEarthquake(scene);
  BuildHints(scene);

  BuildPowerups(scene);
  BuildPowerupHud(scene);
  BuildMoveHand(scene);

  BuildScreenStack(scene);
  BuildResultCard(scene);

  BuildPopups(scene);
  BuildPlayTracking(scene);
  BuildSaveNotice(scene);

  BuildBoardEffects(scene);
  BuildExplodingStack(scene);

  // Has to stay last: the deferred steps look up components by class, and `Only` throws if a
  // builder has not yet added the one it wants.
  scene.Finish();
}

}  // namespace

// Members are initialised in the order of their declaration, so the content can read the assets,
// and a failed load throws before the runtime is made.
Game::Game(const engine::Host& host, LocalServices& services, const std::filesystem::path& dataFolder,
           const ContentEdit& editContent)
    : _assets(dataFolder, host.sprites), _content(LoadContent(_assets)), _runtime(host) {
  if (editContent) editContent(_content, _assets);
  engine::SceneRoot().AddChild("Snugload", [&](SceneObject& root) {
    root.transform().Stretch();
    // The builder lives only inside this callback, so its deferred steps must run before it ends.
    SceneBuilder scene(root, _assets, _content, services);
    BuildScene(scene);
  });
}

}  // namespace com::Vantrel
