/*
 * Adds the hint service to the board and gives it the template of a box that flies to the tray.
 * The template has its own canvas in the in-flight sorting order and a group for its opacity, and
 * the picture sits in a child.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "level/LevelMovesCounter.h"
#include "mechanics/hints/HintPlaceable.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "services/LocalServices.h"
#include "ui/visuals/AnimatedImage.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kTrayFromBoard{0, -735};
/// A box's picture has more margin above its cells than below them.
constexpr Vec2 kBoxArtOffset{0, 18};

Template FlyingBoxTemplate() {
  return Template("FlyingBox", [](SceneObject& root) {
    root.Add<engine::Canvas>(sorting_order::kInFlight);
    root.Add<engine::CanvasGroup>();
    // The offset is on the child, so the root's position stays that of the box's cells and can be
    // animated without regard to the margin.
    root.Add<AnimatedImage>().references().animVisuals = AddGroup(root, "Picture", kBoxArtOffset).Add<engine::Image>();
  });
}

}  // namespace

void BuildHints(SceneBuilder& scene) {
  auto& hints = scene.layers.board.Add<HintPlaceable>(scene.services.missionAnalytics);
  hints.config().endPos = kTrayFromBoard;
  auto& references = hints.references();
  references.imageTemplate = FlyingBoxTemplate();
  scene.Link(references.movesCounter, references.gridValidator, references.placeableDeck);
}

}  // namespace com::Vantrel
