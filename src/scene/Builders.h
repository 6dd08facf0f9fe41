#pragma once

// Each builder adds one piece of the scene. It has a source file named after it, in the folder given here.

namespace com::Vantrel {

class SceneBuilder;

// services/
void BuildSharedServices(SceneBuilder& scene);
void BuildAnalytics(SceneBuilder& scene);

// ads/
void BuildAds(SceneBuilder& scene);
void BuildRewardReceivers(SceneBuilder& scene);
void BuildVideoCard(SceneBuilder& scene);

// board/
void BuildBoard(SceneBuilder& scene);
void BuildTray(SceneBuilder& scene);

// level/
void BuildResourceStore(SceneBuilder& scene);
void BuildGameManager(SceneBuilder& scene);
void BuildLevelLoader(SceneBuilder& scene);
void BuildMovesBadge(SceneBuilder& scene);
void BuildSubLevelBars(SceneBuilder& scene);
void BuildCoinPill(SceneBuilder& scene);
void BuildUnlockPreview(SceneBuilder& scene);
void BuildLevelButtons(SceneBuilder& scene);

// mechanics/
void BuildStreet(SceneBuilder& scene);
void BuildTrucks(SceneBuilder& scene);
void BuildEarthquake(SceneBuilder& scene);
void BuildHints(SceneBuilder& scene);

// powerups/
void BuildPowerups(SceneBuilder& scene);
void BuildPowerupHud(SceneBuilder& scene);
void BuildMoveHand(SceneBuilder& scene);

// screens/
void BuildScreenStack(SceneBuilder& scene);
void BuildResultCard(SceneBuilder& scene);

// popups/
void BuildPopups(SceneBuilder& scene);
void BuildPlayTracking(SceneBuilder& scene);
void BuildSaveNotice(SceneBuilder& scene);

// effects/
void BuildBoardEffects(SceneBuilder& scene);
void BuildExplodingStack(SceneBuilder& scene);

}  // namespace com::Vantrel
