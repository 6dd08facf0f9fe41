/*
 * Builds the HUD badge for moves: a picture, a fixed caption and an empty number text, wired to
 * the LevelMovesCounter on the same group. The counter takes the board container's transform as
 * its controller, and its remaining references go through scene.Link.
 */
#include "engine/canvas/Image.h"
#include "level/LevelMovesCounter.h"
#include "level/progress/FeatureUnlockPreviewWidget.h"
#include "level/progress/SubLevelProgressionBarManager.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"

namespace com::Vantrel {

void BuildMovesBadge(SceneBuilder& scene) {
  const Kit& kit = scene.kit;
  SceneObject& badge = AddGroup(scene.layers.hud, "MovesBadge", {-440, 745});
  kit.AddPicture(badge, "ui/badge", Vec2(0), Vec2(170));
  kit.AddLabel(badge, "Caption", "Moves", {0, 52}, {140, 40}, kit.Plain(34));

  // A copy of the kit's outlined style, so the orange stays with this number.
  engine::Text::Style number = kit.Outlined(84);
  number.color = kit.palette().orange;
  auto& references = badge.Add<LevelMovesCounter>().references();
  references.movesText = kit.AddLabel(badge, "MovesText", "", {0, 0}, {130, 90}, number);
  references.movesText->transform().SetPivot({0.5f, 0.65f});  // so that its pulse stays clear of the caption
  references.controller = scene.layers.boardContainer.transform();
  scene.Link(references.featureUnlockPreviewWidget, references.specialBlocksGridController,
             references.progressionBarManager);
}

}  // namespace com::Vantrel
