/*
 * Makes the template of one tray slot. The piece, with its cells, triggers and box picture, hangs
 * under the draggable's graphic, so all of it follows when the graphic moves. The pop-in scales
 * the slot itself and so stays apart from the drag. The holder is given all four parts once they
 * exist.
 */
#include "scene/board/HolderTemplate.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/triggers/BoxTrigger.h"
#include "puzzle/tray/BlocksGridPlaceableHolder.h"
#include "puzzle/tray/GrabMargin.h"
#include "scene/SceneLayers.h"
#include "scene/board/BoardTuning.h"
#include "scene/board/CellTemplates.h"
#include "scene/kit/Kit.h"
#include "ui/animation/RectTransformAnimator.h"
#include "ui/board/TilesSpecialPresentation.h"

namespace com::Vantrel {
namespace {

/// A box picture has more room above its cells than below them.
constexpr Vec2 kPictureOffset{0, 18};
constexpr Vec3 kPopScale{1.08f};
constexpr float kSwellShare = 0.65f;

RectTransformAnimator& AddPopIn(SceneObject& slot, float seconds) {
  auto& animator = slot.Add<RectTransformAnimator>();
  animator.references().targetRectTransform = slot.transform();
  // The two steps share the given time: 0.3 seconds become 0.195 for the swell to 1.08 and 0.105
  // for the return to 1.
  animator.config() = {
      .scaleAnimationEnabled = true,
      .inScaleAnimation = {{seconds * kSwellShare, engine::Ease::OutCubic}, kPopScale},
      .outScaleAnimation = {{seconds * (1 - kSwellShare), engine::Ease::InOutSine}, Vec3(1)},
  };
  return animator;
}

Draggable& AddDraggable(SceneObject& slot, const Draggable::Config& config) {
  SceneObject& carrier = slot.AddChild("Draggable");
  auto& draggable = carrier.Add<Draggable>();
  draggable.config() = config;
  // The graphic is a child of the carrier, so it can move against it. The carrier's own canvas
  // lets it be sorted apart from the rest of the tray.
  draggable.references() = {carrier.AddChild("Graphic").transform(),
                            carrier.Add<engine::Canvas>(sorting_order::kInFlight)};
  return draggable;
}

engine::BoxTrigger& AddIdleTrigger(SceneObject& piece) {
  auto& trigger = piece.Add<engine::BoxTrigger>();
  // A piece that has just been made must not touch anything on the board, so its triggers start
  // switched off.
  trigger.SetEnabled(false);
  return trigger;
}

BlocksGridPlaceable& AddPiece(Draggable& draggable, float grabMargin) {
  SceneObject& object = draggable.references().graphicRectTransform->object().AddChild("Piece");
  // The bare cells draw nothing. They give the piece its layout, and through the fitted transform
  // its size.
  BlocksGridLayout& cells = AddBlocksGrid(AddFullScreen(object, "Cells"), BareCellTemplate(), object.transform());
  auto& piece = object.Add<BlocksGridPlaceable>(draggable);
  // Each call adds another trigger to the same object, one for the inner bounds and one for the
  // outer.
  piece.references() = {AddIdleTrigger(object), AddIdleTrigger(object), {cells}};
  object.Add<GrabMargin>(piece, grabMargin);
  return piece;
}

TilesSpecialPresentation& AddBoxPicture(SceneObject& slot, SceneObject& piece) {
  auto& image = AddGroup(piece, "Box", kPictureOffset).Add<engine::Image>();
  // The cells have no pictures that a press could land on, so the box's picture takes the pointer
  // for the piece.
  image.takesPointer = true;
  // The component sits on the slot, but its image is on the piece and travels with it.
  auto& picture = slot.Add<TilesSpecialPresentation>();
  picture.references().image = image;
  return picture;
}

}  // namespace

Template HolderTemplate(const BoardTuning& tuning) {
  // The tuning is captured by value: BuildTray passes a temporary, which is gone before a slot is
  // made.
  return Template("Slot", [tuning](SceneObject& slot) {
    Draggable& draggable = AddDraggable(slot, tuning.drag);
    BlocksGridPlaceable& piece = AddPiece(draggable, tuning.grabMargin);
    slot.Add<BlocksGridPlaceableHolder>().references() = {piece, AddPopIn(slot, tuning.popInSeconds), draggable,
                                                          AddBoxPicture(slot, piece.object())};
  });
}

}  // namespace com::Vantrel
