// Looking for a place in the level's solution.

#include <algorithm>
#include <array>

#include "puzzle/rules/BlocksGridValidator.h"

namespace com::Vantrel {
namespace {

// Highlighted and disabled cells are not empty in this sense, so a slot under a preview does not
// count as wholly free.
bool IsEmpty(const BlockData& cell) { return cell.state == BlockData::State::Empty; }

}  // namespace

// Walks the whole board and returns copies in its order, so the front one is the slot's first
// cell. Being copies, they stay valid while a caller changes the board, but do not follow those
// changes.
std::vector<BlockData> BlocksGridValidator::CellsOfSlot(int id) const {
  std::vector<BlockData> slot;
  for (const auto& [position, cell] : _state.gridData) {
    if (cell.solutiongroupID() == id) slot.push_back(cell);
  }
  return slot;
}

std::vector<Vec2i> BlocksGridValidator::GetSolutionIDBlocksMatchingID(int id) const {
  std::vector<Vec2i> positions;
  for (const BlockData& cell : CellsOfSlot(id)) positions.push_back(cell.coordinates);
  return positions;
}

bool BlocksGridValidator::SolutionIDBlocks(int solutionID) const {
  // A slot without cells counts as empty too, since there is no cell to fail the test.
  return std::ranges::all_of(CellsOfSlot(solutionID), IsEmpty);
}

std::vector<BlockData> BlocksGridValidator::GetHintPlacementInfo(int solutiongroupID) const {
  engine::Log("[GetHintPlacementInfo] Searching for ideal position and conflicts for block with solutiongroupID: {}",
              solutiongroupID);
  // This only logs. An empty board has no cells in any slot, so the result is simply an empty
  // list.
  if (_state.gridData.empty()) {
    engine::LogError("[GetHintPlacementInfo] state.gridData is null. Ensure it is initialized in Setup().");
  }
  std::vector<BlockData> occupied = CellsOfSlot(solutiongroupID);
  // Filters the copies and leaves the board alone.
  std::erase_if(occupied, std::not_fn(&BlockData::IsOccupied));
  for (const BlockData& cell : occupied) {
    engine::Log("[GetHintPlacementInfo] Block at position {} is occupied.", cell.coordinates);
  }
  return occupied;
}

std::optional<Vec2i> BlocksGridValidator::FirstCellOfSlot(int slot) const {
  const std::vector<BlockData> cells = CellsOfSlot(slot);
  return cells.empty() ? std::nullopt : std::optional(cells.front().coordinates);
}

std::optional<BlocksGridValidator::SlotCell> BlocksGridValidator::FirstSlotWithRoom(std::span<const int> ids) const {
  // The order of the ids decides, not the place on the board: for 4 and then 2, slot 4 wins if it
  // has room, even when slot 2 lies higher.
  for (const int id : ids) {
    const std::vector<BlockData> slot = CellsOfSlot(id);
    // Gives the slot's first cell, not the empty one. If (2, 0) is occupied and (2, 1) is empty,
    // the answer is (2, 0). A slot without cells fails the test, so `front` is not reached for it.
    if (std::ranges::any_of(slot, IsEmpty)) return SlotCell{id, slot.front().coordinates};
  }
  return std::nullopt;
}

std::optional<BlocksGridValidator::SlotCell> BlocksGridValidator::FirstCellHeldByOtherKind(
    std::span<const int> ids, const BlocksGridPlaceableTemplateModifier& entry) const {
  for (const int id : ids) {
    for (const BlockData& cell : CellsOfSlot(id)) {
      // Here the answer is the blocking cell itself, which need not be the slot's first. Empty
      // cells and pieces of the entry's own kind are passed over.
      if (cell.IsOccupied() && cell.blockType != entry.shapeTemplate->BlockType) return SlotCell{id, cell.coordinates};
    }
  }
  return std::nullopt;
}

Vec2i BlocksGridValidator::GetSelfPos(int id) const {
  // Uses the query that records nothing, so asking for a piece's own slot does not disturb what
  // `GetID` gives.
  const std::optional<SlotCell> own = FirstSlotWithRoom(std::array{id});
  return own ? own->position : kNoPosition;
}

Vec2i BlocksGridValidator::GetHintPos(std::span<const int> ids) { return Remember(FirstSlotWithRoom(ids)); }

Vec2i BlocksGridValidator::GetHintPosForOccupiedBlocks(std::span<const int> ids,
                                                       const BlocksGridPlaceableTemplateModifier& entry) {
  return Remember(FirstCellHeldByOtherKind(ids, entry));
}

Vec2i BlocksGridValidator::Remember(std::optional<SlotCell> found) {
  // A failed search leaves the slot found earlier in place, so check the position before relying
  // on `GetID`.
  if (!found) return kNoPosition;
  _id = found->slot;
  return found->position;
}

std::optional<Vec2i> BlocksGridValidator::FindValidAnchorForBlock(std::span<const int> solutionGroupIDs,
                                                                  const BlockPlacementData& blockData) const {
  for (const int id : solutionGroupIDs) {
    for (const Vec2i position : GetSolutionIDBlocksMatchingID(id)) {
      // Only the slot's cells are tried as positions, but the piece may reach beyond the slot,
      // because `CanPlaceBlock` asks for open cells and not for a matching slot.
      if (CanPlaceBlock(position, blockData)) return position;
    }
  }
  return std::nullopt;
}

BlockData BlocksGridValidator::GetValidBlockForDebris() const {
  const CellMap& board = _state.gridData;
  // Searching from the back gives the lowest row's rightmost empty cell. This relies on changes
  // overwriting cells in place, which keeps the map in the order of `Setup`.
  const auto last = std::find_if(board.rbegin(), board.rend(), [](const auto& entry) { return IsEmpty(entry.second); });
  const BlockData debris = last == board.rend() ? BlockData::Empty() : last->second;
  // The changed state goes into a returned copy, and the board keeps its empty cell. When no cell
  // is empty, the default one is marked occupied only if its coordinates are on the board.
  return board.contains(debris.coordinates) ? debris.WithState(BlockData::State::Occupied) : debris;
}

bool BlocksGridValidator::IsSameBlockProfile(const BlockPlacementData& hintData, const BlockData& placedBlock) {
  // Only the piece's cell at (0, 0) is compared, so it stands for the whole piece.
  return hintData.blockData[{0, 0}].profile == placedBlock.profile;
}

}  // namespace com::Vantrel
