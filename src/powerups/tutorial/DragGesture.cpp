/*
 * Plans a drag in world positions from the level's cells and the board. Averages of cell positions
 * give both end points, which are not the same: the hand aims at the mean of all empty cells,
 * while the cargo goes to the centre of the rectangle around the piece's own cells.
 */
#include "powerups/tutorial/DragGesture.h"

#include <cmath>

#include "puzzle/BlockGridController.h"
#include "puzzle/grid/CellPositions.h"
#include "puzzle/model/BlockDataExtensions.h"

namespace com::Vantrel {
namespace {

using BlockDataExtensions::GetPositionForCoordinate;

// The list must not be empty, because the sum is divided by its length.
Vec3 MeanPosition(const std::vector<Vec2i>& cells, const BlockGridController& board) {
  Vec3 sum(0);
  for (const Vec2i cell : cells) sum += GetPositionForCoordinate(board, Vec2(cell));
  return sum / static_cast<float>(cells.size());
}

/// The top left and the bottom right cell of the rectangle around the piece's slot.
std::vector<Vec2i> SlotCorners(const BlocksGridData& level, int piece) {
  // The bounds start inverted, so the piece's cells pull them in: (1,2) and (2,1) give the corners
  // (1,1) and (2,2), neither of which has to belong to the piece.
  Vec2i first = level.size;
  Vec2i last(0);
  for (const BlockData& cell : level.blocksData) {
    if (cell.solutiongroupID() != piece) continue;
    first = glm::min(first, cell.coordinates);
    last = glm::max(last, cell.coordinates);
  }
  return {first, last};
}

float CellSize(const BlockGridController& board) {
  return glm::distance(GetPositionForCoordinate(board, {0, 0}), GetPositionForCoordinate(board, {1, 0}));
}

}  // namespace

std::optional<DragGesture> PlanDragToBoard(const BlocksGridData& level, const BlockGridController& board, int piece) {
  const std::vector<Vec2i> emptyCells = BlockDataExtensions::GetEmptyPositions(level.blocksData);
  if (emptyCells.empty()) return std::nullopt;
  const Vec3 target = MeanPosition(emptyCells, board);
  // One cell without a finite position is enough to spoil the mean, so the sum is tested here
  // once.
  if (!std::isfinite(target.x)) return std::nullopt;

  const Vec3 start = board.GetPlaceable(piece).transform().position();
  const SpriteRef box = level.generatorModifier.initialOptions.at(piece).GetSpecialSprite();
  const Vec3 slot = MeanPosition(SlotCorners(level, piece), board);
  return DragGesture{start, target, DragGesture::Cargo{box, start, slot, CellSize(board)}};
}

}  // namespace com::Vantrel
