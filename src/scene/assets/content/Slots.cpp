/*
 * Crops a chosen set of cells out of a larger array: one pass finds their bounds, and a second
 * marks them in a new array moved to the origin.
 */
#include "scene/assets/content/Slots.h"

#include <ranges>

namespace com::Vantrel {

CellArray TightShape(const CellArray& cells, const std::function<bool(const BlockData&)>& isChosen) {
  auto chosen = cells | std::views::filter(isChosen);
  engine::Vec2i min = cells.size();
  engine::Vec2i end(0);
  // Chosen cells at (2,1) and (3,3) give a min of (2,1) and an end of (4,4), so a shape of 2 by 3.
  for (const BlockData& cell : chosen) {
    min = glm::min(min, cell.coordinates);
    end = glm::max(end, cell.coordinates + 1);
  }
  CellArray shape(end - min);
  for (const BlockData& cell : chosen) shape[cell.coordinates - min].state = BlockData::State::Occupied;
  return shape;
}

CellArray SlotShape(const CellArray& board, int id) {
  return TightShape(board, [id](const BlockData& cell) { return cell.solutiongroupID() == id; });
}

}  // namespace com::Vantrel
