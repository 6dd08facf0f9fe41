/*
 * Turns a press on the board into a drag of the piece under it. The press is looked up among the
 * layout's cells, and a hit on a movable piece is recorded as a tap for the controller while the
 * piece's draggable starts to follow the pointer. The drag messages switch the canvas group's
 * pointer blocking off while a piece is in the hand and on again afterwards, also for drags that
 * began in the tray.
 */
#include "puzzle/input/BlockGridPickableGrid.h"

#include "engine/base/Errors.h"
#include "engine/canvas/CanvasGroup.h"
#include "level/GamePlayManager.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "puzzle/BlockGridController.h"
#include "puzzle/grid/CellPositions.h"
#include "puzzle/input/Draggable.h"

namespace com::Vantrel {

void BlockGridPickableGrid::SetDependency(BlocksGridValidator& validator) { _state.blocksGridValidator = validator; }

void BlockGridPickableGrid::SetDependency(BlocksGridConfigDatabaseRef database) {
  _state.blocksGridConfigDatabase = std::move(database);
}

void BlockGridPickableGrid::OnPointerDown(const engine::Pointer& pointer) {
  engine::Log("Pointer down event detected on BlockGridPickableGrid.");
  engine::Log("Event Data: {}", pointer.ToString());
  // Checked before the lookup, so that a press after the game has ended neither records a tap nor
  // lifts a piece.
  if (GamePlayManager::Instance()->isGameOver) return;
  const auto cell =
      BlockDataExtensions::TryGetBlockDataFromPosition(_references.blocksGridLayout->cellsData(), pointer.position);
  if (!cell) {
    engine::Log("No Block Data found at the clicked position.");
  } else if (cell->groupId() != kNoGroup && !cell->isSealed) {
    Lift(cell->groupId(), pointer);
  }
}

void BlockGridPickableGrid::HandleMessage(const OnDragStartMessage&) { _references.canvasGroup->blocksPointer = false; }

void BlockGridPickableGrid::HandleMessage(const OnDragEndMessage&) { _references.canvasGroup->blocksPointer = true; }

void BlockGridPickableGrid::OnStateUpdated(const CellMap&, const CellMap&, StateUpdateEvent) {
  throw engine::NotImplementedError("BlockGridPickableGrid does not follow the board's changes");
}

void BlockGridPickableGrid::OnEnable() {
  Bus().RegisterHandler<OnDragStartMessage>(*this);
  Bus().RegisterHandler<OnDragEndMessage>(*this);
  // A drag may have ended while nobody here was listening.
  _references.canvasGroup->blocksPointer = !Draggable::IsAnyDragging();
}

void BlockGridPickableGrid::OnDisable() {
  Bus().UnregisterHandler<OnDragStartMessage>(*this);
  Bus().UnregisterHandler<OnDragEndMessage>(*this);
}

void BlockGridPickableGrid::Lift(int groupId, const engine::Pointer& pointer) {
  // `ForceDragFrom` does not publish this message itself, so it goes out here; the draggable
  // publishes the matching end message when it drops or cancels.
  Bus().Publish(OnDragStartMessage());
  _state.currentInputData = {.IsTappedThisFrame = true, .groupIdTapped = groupId};
  engine::Log("PICKED GROUP ID= {}", groupId);
  _references.specialGridController->TurnOff(groupId);
  _references.controller->GetPlaceable(groupId).draggable().ForceDragFrom(pointer);
}

}  // namespace com::Vantrel
