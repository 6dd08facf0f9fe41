/*
 * Builds the tutorial's hand that shows how a box is dragged onto the board. FTUEHandFxMove on the
 * full-screen root drives a mover, which shifts the hand, while DragGestureView on the hand itself
 * holds the pictures of hand, touch and cargo. The whole starts at alpha 0 and so is unseen until
 * its canvas group is faded in.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "powerups/tutorial/DragGestureView.h"
#include "powerups/tutorial/FTUEHandFxMove.h"
#include "puzzle/BlockGridController.h"
#include "puzzle/model/BoardMetrics.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/effects/Mover.h"
#include "scene/powerups/Hands.h"
#include "ui/board/effects/TransformMover.h"

namespace com::Vantrel {
namespace {

/// Every lid set has the lid that the hand drags here.
constexpr Vec2 kStart{-200, 0};
/// A box's picture is padded more above its cells than below.
constexpr Vec2 kBoxPictureOffset{0, 18};

DragGestureView& AddHand(const Kit& kit, SceneObject& root) {
  // The cargo is the hand's sibling and not its child, so it does not simply move along with it.
  // Being added first, it is drawn behind the hand.
  SceneObject& cargo = AddGroup(root, "Cargo");
  SceneObject& hand = AddGroup(root, "Hand", kStart);
  auto& view = hand.Add<DragGestureView>();
  view.config() = {.artCellSize = kBoxArtCellSize, .startCellSize = 96};
  auto& references = view.references();
  references.cargoHolder = cargo.transform();
  references.cargo = AddGroup(cargo, "Picture", kBoxPictureOffset).Add<engine::Image>();
  references.touch = kit.AddPicture(hand, "ui/disc", Vec2(0), Vec2(96));
  references.hand = AddHandPicture(kit, hand);
  return view;
}

}  // namespace

void BuildMoveHand(SceneBuilder& scene) {
  SceneObject& root = AddFullScreen(scene.layers.tutorial, "MoveHand");
  DragGestureView& view = AddHand(scene.kit, root);
  auto& references = root.Add<FTUEHandFxMove>().references();
  references.handMover = AddTransformMover(root, scene.assets.Tuning("tutorial")["handMove"]);
  references.transformToMove = view.transform();
  // The start needs an object of its own, because the hand leaves this spot as soon as it is
  // moved.
  references.refrenceTransformStartPosition = AddGroup(root, "Start", kStart).transform();
  references.canvasGroup = root.Add<engine::CanvasGroup>();
  references.canvasGroup->alpha = 0;
  references.gestureView = view;
  scene.Link(references.blockGridController);
}

}  // namespace com::Vantrel
