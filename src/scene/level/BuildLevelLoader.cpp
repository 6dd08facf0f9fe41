/*
 * Adds the BlockGridPlayer to the board container and fills its references. Objects that are made
 * here or known from the layers are assigned directly; components that other builders supply are
 * left to scene.Link.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "level/BlockGridPlayer.h"
#include "level/Gameplay.h"
#include "level/LevelMovesCounter.h"
#include "level/progress/FeatureUnlockPreviewWidget.h"
#include "level/progress/SubLevelProgressionBarManager.h"
#include "mechanics/EarthQuake.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "mechanics/trucks/TruckSetup.h"
#include "powerups/PowerupController.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/kit/Motions.h"

namespace com::Vantrel {
namespace {

// The text starts empty, and the label is returned so that the player can write to it. It is 172
// wide on a pill of 210, which leaves 19 on each side.
engine::Text& AddLevelPill(const Kit& kit, SceneObject& hud) {
  SceneObject& pill = kit.AddPicture(hud, "ui/pill", {-420, 895}, Vec2(210, 100)).object();
  return kit.AddLabel(pill, "LevelText", "", {0, 3}, {172, 80}, kit.Outlined(48));
}

SceneObject& AddInfoText(const Kit& kit, SceneObject& hud) {
  // Bubble and text share one group, so a single pose scales both.
  SceneObject& info = AddGroup(hud, "InfoText", {0, -120});
  kit.AddPicture(info, "ui/bubble", Vec2(0), Vec2(840, 120));
  kit.AddLabel(info, "Text", "Drag the boxes to fill the truck!", {0, 7}, {770, 90}, kit.Plain(52));
  PopInWhenShown(info);
  // The pop plays on enabling, so the hint starts hidden and springs up when it is shown.
  info.SetActive(false);
  return info;
}

}  // namespace

void BuildLevelLoader(SceneBuilder& scene) {
  const SceneLayers& layers = scene.layers;
  // Other builders fetch this component with scene.Only, so the scene should hold just one.
  auto& references = layers.boardContainer.Add<BlockGridPlayer>().references();
  references.boardContainer = layers.boardContainer.transform();
  references.levelIndextxt = AddLevelPill(scene.kit, layers.hud);
  references.infoText = AddInfoText(scene.kit, layers.hud);
  references.manholeParent = layers.lids;
  references.bgCanvas = layers.canvas.Get<engine::Canvas>();
  // These may not exist yet, so nothing in this function reads them.
  scene.Link(references.controller, references.gameplay, references.levelMovesCounter, references.progressionBarManager,
             references.featureUnlockPreviewWidget, references.specialBlocksGridController, references.truckSetup,
             references.earthquakeManager, references.powerupController);
}

}  // namespace com::Vantrel
