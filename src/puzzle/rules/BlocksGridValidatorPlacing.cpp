// Previewing and placing pieces.

#include <algorithm>

#include "core/FeedbackPlayer.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "puzzle/grid/CellPositions.h"
#include "puzzle/rules/BlocksGridValidator.h"

namespace com::Vantrel {

// Only the piece's occupied cells need room. The empty cells of its bounding box may lie over
// other pieces or hang over the edge, but the position itself must be on the board.
bool BlocksGridValidator::CanPlaceBlock(Vec2i position, const BlockPlacementData& blockPlacementData) const {
  const auto hasRoom = [&](const BlockData& cell) {
    if (!cell.IsOccupied()) return true;
    // Null here means that the cell would land outside the board, so this also serves as the check
    // of the edges.
    const BlockData* below = TryGetBlockDataOnGrid(blockPlacementData.TargetOf(cell, position));
    return below && below->IsOpen();
  };
  return IsPositionValid(position) && std::ranges::all_of(blockPlacementData.blockData, hasRoom);
}

void BlocksGridValidator::ToggleHighlightForBlocks(Vec2i position, const BlockPlacementData& placementData,
                                                   bool enableHighlight) {
  if (!CanPlaceBlock(position, placementData)) return;
  const auto newState = enableHighlight ? BlockData::State::Highlight : BlockData::State::Empty;
  std::vector<BlockData> cells;
  for (const BlockData& cell : placementData.blockData) {
    // Highlighting touches only the cells that the piece fills, while taking the highlight away
    // covers its whole bounding box.
    if (enableHighlight && !cell.IsOccupied()) continue;
    const BlockData* below = TryGetBlockDataOnGrid(placementData.TargetOf(cell, position));
    // The null check matters when the highlight is taken away: the box's empty cells were not
    // checked by `CanPlaceBlock` and may lie off the board.
    if (below && below->IsOpen()) cells.push_back(LandedOn(*below, cell).WithState(newState));
  }
  UpdateState(cells, StateUpdateEvent::UpdatedHighlights);
}

// Needs no piece or position, so it also works when the caller no longer knows where the preview
// was. Without highlighted cells it raises nothing.
void BlocksGridValidator::ClearAllHighlights() {
  std::vector<BlockData> cells;
  for (const auto& [position, cell] : _state.gridData) {
    if (cell.state == BlockData::State::Highlight) cells.push_back(cell.WithState(BlockData::State::Empty));
  }
  UpdateState(cells, StateUpdateEvent::UpdatedHighlights);
}

// The id only picks the overlay. The board takes its group ids from the piece's own cells.
void BlocksGridValidator::PlaceBlock(Vec2i position, const BlockPlacementData& placementData, int id) {
  if (!CanPlaceBlock(position, placementData)) return;
  const std::vector<BlockData> cells = CellsOfPlaced(position, placementData);
  // A piece without an overlay is still placed, just without a picture to move.
  if (BlocksGridSpecialBlock* overlay = OverlayOf(id)) {
    overlay->SetDroppedPosition(CenterOfPlaced(position, placementData));
    Show(*overlay);
  }
  PlayFeedback(FeedbackType::BlockPlacing);
  // Comes last, so subscribers find the overlay already in position and visible.
  UpdateState(cells, StateUpdateEvent::BlockPlaced);
}

void BlocksGridValidator::PlaceHintBlock(Vec2i position, const BlockPlacementData& placementData, int id) {
  if (!CanPlaceBlock(position, placementData)) return;
  std::vector<BlockData> cells = CellsOfPlaced(position, placementData);
  // Sealing every cell before the update keeps the piece out of `UnsealedPieces`, and so out of
  // the random return to the tray.
  for (BlockData& cell : cells) cell.isSealed = true;
  if (BlocksGridSpecialBlock* overlay = OverlayOf(id)) {
    overlay->SetHintedPosition(CenterOfPlaced(position, placementData), GetCurrentGridSize());
    // The overlay is made active before its animation is started.
    Show(*overlay);
    overlay->SetPlacedWithHint();
    overlay->PlayAnim();
  }
  PlayFeedback(FeedbackType::BlockPlacing);
  UpdateState(cells, StateUpdateEvent::BlockPlaced);
}

// The board cell gives the coordinates and the slot, the piece cell everything else. If the
// piece's own slot id were kept, the slot queries would no longer find this cell under the slot it
// belongs to.
BlockData BlocksGridValidator::LandedOn(const BlockData& boardCell, BlockData pieceCell) {
  pieceCell.coordinates = boardCell.coordinates;
  pieceCell.SetSolutiongroupID(boardCell.solutiongroupID());
  return pieceCell;
}

std::vector<BlockData> BlocksGridValidator::CellsOfPlaced(Vec2i position, const BlockPlacementData& piece) const {
  std::vector<BlockData> cells;
  for (const BlockData& cell : piece.blockData) {
    if (!cell.IsOccupied()) continue;
    // `at` throws for a target off the board, so callers must have passed `CanPlaceBlock` first.
    cells.push_back(LandedOn(_state.gridData.at(piece.TargetOf(cell, position)), cell));
    // The type comes from the level's entry for the piece. `FirstCellHeldByOtherKind` later
    // compares it with another entry's type to tell kinds apart.
    cells.back().blockType = EntryOf(cell.groupId()).shapeTemplate->BlockType;
  }
  return cells;
}

Vec3 BlocksGridValidator::CenterOfPlaced(Vec2i position, const BlockPlacementData& piece) const {
  std::vector<Vec2i> boundingBox;
  // Empty cells count too, which gives the middle of the box and not of the filled cells. In a box
  // of two by two with local x values 0, 0, 1 and 1 the mean is 0.5, while an L that fills only 0,
  // 0 and 1 would give about 0.33.
  for (const BlockData& cell : piece.blockData) boundingBox.push_back(piece.TargetOf(cell, position));
  return GetCenterOfBlocks(blocksGridLayout(), boundingBox);
}

Vec3 BlocksGridValidator::GetCenterOfBlocks(const BlocksGridLayout& blocksGridLayout,
                                            std::span<const Vec2i> blockCoordinates) {
  Vec3 sum(0);
  for (const Vec2i at : blockCoordinates) {
    sum += BlockDataExtensions::GetLocalPositionForCoordinate(blocksGridLayout, at);
  }
  // No coordinates give the zero vector instead of a division by zero.
  return blockCoordinates.empty() ? sum : sum / static_cast<float>(blockCoordinates.size());
}

BlocksGridSpecialBlock* BlocksGridValidator::OverlayOf(int id) const {
  return _references.specialBlocksGridController->GetSpecialBlock(id);
}

void BlocksGridValidator::Show(BlocksGridSpecialBlock& overlay) {
  _references.specialBlocksGridController->CheckLayering();
  overlay.object().SetActive(true);
}

}  // namespace com::Vantrel
