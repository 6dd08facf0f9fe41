// Each frame of play: previews, drops and lifts.

#include "level/GamePlayManager.h"
#include "level/LevelMovesCounter.h"
#include "puzzle/BlockGridController.h"
#include "puzzle/input/BlockGridPickableGrid.h"
#include "puzzle/model/BlockDataExtensions.h"

namespace com::Vantrel {

void BlockGridController::OnUpdate() {
  if (GamePlayManager::Instance()->isGameOver) return;
  ProcessHover();
  ProcessPickBack();
}

void BlockGridController::ProcessHover() {
  const HoverInput input = interaction().ConsumeInput();
  interaction().ClearInput();
  if (input.isHoverStoppedThisFrame || input.isPlacedThisFrame) {
    EndHover(input);
  } else if (input.isBeingHovered) {
    MovePreview(input);
  }
}

void BlockGridController::MovePreview(const HoverInput& input) {
  const BlockPlacementData& piece = interaction().blockPlacementData();
  const Vec2i hovered = input.highlightPosition;
  const Vec2i shown = interaction().GetInfo().lastValidHighlightPosition;
  // A last valid cell that cannot stand in is forgotten, so that it does not come back when the box nears it again.
  const Vec2i target = FitsAt(hovered) ? hovered : UsablePreviousCell().value_or(kNoPosition);
  if (input.isHilightUpdatedThisFrame) validator().ToggleHighlightForBlocks(shown, piece, false);
  // A hint or a quake can also move the preview, by taking or freeing cells under it.
  if (target != shown) validator().ClearAllHighlights();
  interaction().SetInfo({target});
  validator().ToggleHighlightForBlocks(target, piece, true);
}

void BlockGridController::EndHover(const HoverInput& input) {
  validator().ClearAllHighlights();
  const std::optional<Vec2i> cell = UsablePreviousCell();
  // The preview has gone with the hover.
  interaction().SetInfo({});
  if (!input.isPlacedThisFrame || !cell) return;
  // A video makes the player let go, and its hint can take that very piece before this has run again.
  if (GetPlaceable(input.placeableId).IsEnabled()) PlacePiece(input.placeableId, *cell);
}

std::optional<Vec2i> BlockGridController::UsablePreviousCell() const {
  if (!interaction().CanUsePreviousValidHighlightPosition()) return std::nullopt;
  const Vec2i cell = interaction().GetInfo().lastValidHighlightPosition;
  return FitsAt(cell) ? std::optional(cell) : std::nullopt;
}

bool BlockGridController::FitsAt(Vec2i cell) const {
  return validator().CanPlaceBlock(cell, interaction().blockPlacementData());
}

void BlockGridController::PlacePiece(int id, Vec2i cell) {
  const BlockPlacementData piece =
      BlockDataExtensions::AddGroupIdToPlacementData(interaction().blockPlacementData(), id);
  deck().SetBlockPlaced(id);
  validator().PlaceBlock(cell, piece, id);

  auto& lastCells = GetPlaceable(id).placeable().blockIdToLastGridPosition;
  const bool isBackOnItsCell = lastCells.contains(id) && lastCells.at(id) == cell;
  lastCells[id] = cell;
  // The counter is also who declares the win, so a drop that fills the board is never free.
  if (!isBackOnItsCell || _references.blocksGridGameStateObserver->config().isGridFull) {
    _references.levelMovesCounter->ConsumeMove();
  }
}

void BlockGridController::ProcessPickBack() {
  const TapInput tap = _references.blockGridPickableGrid->ConsumeInput();
  _references.blockGridPickableGrid->ClearInput();
  if (!tap.IsTappedThisFrame || tap.groupIdTapped == kNoGroup) return;
  validator().PickGroup(tap.groupIdTapped);
  deck().SetBlockPlacedBack(tap.groupIdTapped);
}

}  // namespace com::Vantrel
