/*
 * Follows the drag of one tray piece and turns it into trigger activity and move charges. Enabling
 * subscribes to the drag's end and disabling undoes that; in between, each update switches the
 * triggers, settles a return to the tray and then puts the triggers on the origin cell.
 */
#include "puzzle/tray/BlocksGridPlaceable.h"

#include "level/LevelMovesCounter.h"
#include "puzzle/BlockGridController.h"
#include "puzzle/input/Draggable.h"

namespace com::Vantrel {

BlocksGridPlaceable::BlocksGridPlaceable(Draggable& draggable) : _draggable(draggable) {}

void BlocksGridPlaceable::OnEnable() {
  _draggable->events().OnDragEnd.Subscribe(*this, &BlocksGridPlaceable::OnDragEnd);
}

void BlocksGridPlaceable::OnUpdate() {
  const bool isDragging = _draggable->state().isDragging;
  EnableColliders(isDragging);
  // `ConsumeReturn` is not asked while the piece is still being dragged.
  if (!isDragging && _draggable->ConsumeReturn()) ChargeForReturn();
  FollowOriginCell();
}

void BlocksGridPlaceable::OnDisable() {
  if (!_draggable) return;
  _draggable->events().OnDragEnd.Unsubscribe(*this);
  // A hidden piece is neither in the hand nor on its way back to the tray.
  _draggable->CancelDrag();
  EnableColliders(false);
}

void BlocksGridPlaceable::ResetPosition() { _draggable->ResetPosition(); }

void BlocksGridPlaceable::ChargeForReturn() {
  // Raised before the last positions are cleared.
  RaisePlacedBack();
  const Handle<BlockGridController> controller = engine::SceneRoot().FindBelow<BlockGridController>();
  controller->references().levelMovesCounter->ConsumeMove();
  blockIdToLastGridPosition.clear();
}

}  // namespace com::Vantrel
