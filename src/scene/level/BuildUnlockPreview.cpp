/*
 * Builds the HUD card that previews the next box, with a caption, an image without a picture yet
 * and a progress bar, and wires them to the widget on the group around the card. Hiding the card
 * therefore leaves the widget's own object active.
 */
#include "engine/canvas/Image.h"
#include "level/progress/FeatureUnlockPreviewWidget.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "ui/widgets/LoadingBar.h"

namespace com::Vantrel {

void BuildUnlockPreview(SceneBuilder& scene) {
  const Kit& kit = scene.kit;
  SceneObject& preview = AddGroup(scene.layers.hud, "UnlockPreview", {440, 745});
  SceneObject& card = kit.AddPicture(preview, "ui/badge", Vec2(0), Vec2(170)).object();
  kit.AddLabel(card, "Caption", "Next box", {0, 52}, {136, 40}, kit.Plain(34));
  auto& box = AddGroup(card, "Box", {0, -5}, {132, 92}).Add<engine::Image>();
  // A square picture is drawn 92 by 92 here, not stretched to 132.
  box.preservesAspect = true;

  auto& references = preview.Add<FeatureUnlockPreviewWidget>().references();
  references.card = card;
  references.boxVisuals = box;
  references.loadingBar = kit.AddBar(card, "Progress", {0, -70}, {140, 36});
  scene.Link(references.specialGridController);
}

}  // namespace com::Vantrel
