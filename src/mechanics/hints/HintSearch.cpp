/*
 * Turns questions to the board into hint targets, and answers nullopt where there is no usable
 * position. OwnSlot works from a piece's index, while the other searches go through the shared
 * list in _slots. Narrowing that list with KeepSlotsShapedLike therefore changes what later
 * searches can find.
 */
#include "mechanics/hints/HintSearch.h"

#include "mechanics/hints/HintPlaceable.h"

namespace com::Vantrel {

void HintSearch::KeepSlotsShapedLike(const BlockPlacementData& piece) {
  std::erase_if(_slots, [&](int slot) { return !IsShapedLike(slot, piece); });
}

std::optional<HintTarget> HintSearch::OwnSlot(int index) const {
  HintTarget own{index, _board.GetSelfPos(index), _board.GetHintPlacementInfo(index)};
  if (!HintPlaceable::IsValidGridPos(own.position)) return std::nullopt;
  return own;
}

std::optional<HintTarget> HintSearch::OpenSlot() const {
  for (const int slot : _slots) {
    if (!_board.SolutionIDBlocks(slot)) continue;
    // The target's blocksToClear stays empty, since an open slot has nothing to clear. The order
    // of _slots decides which open slot wins.
    if (const auto first = _board.FirstCellOfSlot(slot)) return HintTarget{slot, *first};
  }
  return std::nullopt;
}

// The board's search is an argument, so it finishes before TargetAtRecorded reads GetID, and the
// slot read belongs to this search.
std::optional<HintTarget> HintSearch::PartlyOpenSlot() { return TargetAtRecorded(_board.GetHintPos(_slots)); }

std::optional<HintTarget> HintSearch::SlotHeldByOtherKind(const BlocksGridPlaceableTemplateModifier& entry) {
  return TargetAtRecorded(_board.GetHintPosForOccupiedBlocks(_slots, entry));
}

std::optional<HintTarget> HintSearch::UnsolvedSlot() const {
  const auto slot = std::ranges::find_if(_slots, [this](int candidate) { return !IsSolved(candidate); });
  return slot == _slots.end() ? std::nullopt : TargetAt(*slot, FirstCell(*slot));
}

std::optional<HintTarget> HintSearch::TargetAt(int slot, Vec2i position) const {
  if (!HintPlaceable::IsValidGridPos(position)) return std::nullopt;
  return HintTarget{slot, position, _board.GetHintPlacementInfo(slot)};
}

std::optional<HintTarget> HintSearch::TargetAtRecorded(Vec2i position) const {
  if (!HintPlaceable::IsValidGridPos(position)) return std::nullopt;
  return TargetAt(_board.GetID(), position);
}

Vec2i HintSearch::FirstCell(int slot) const { return _board.FirstCellOfSlot(slot).value_or(kNoPosition); }

bool HintSearch::IsShapedLike(int slot, const BlockPlacementData& piece) const {
  const Vec2i anchor = FirstCell(slot);
  std::vector<Vec2i> covered;
  for (const BlockData& cell : piece.blockData) {
    if (cell.IsOccupied()) covered.push_back(piece.TargetOf(cell, anchor));
  }
  // Compares the cells regardless of order: (0,0),(1,0) matches (1,0),(0,0), but not (0,0),(0,1).
  return std::ranges::is_permutation(covered, _board.GetSolutionIDBlocksMatchingID(slot));
}

// The piece on the slot's first cell must cover the slot's cells and no others on the board. If
// piece 7 fills two cells of a three-cell slot, the third has the slot's id but not group 7, so
// the slot is unsolved.
bool HintSearch::IsSolved(int slot) const {
  const CellMap& cells = _board.state().gridData;
  const int piece = cells.at(FirstCell(slot)).groupId();
  return piece != kNoGroup && std::ranges::all_of(cells, [&](const auto& entry) {
           return (entry.second.groupId() == piece) == (entry.second.solutiongroupID() == slot);
         });
}

}  // namespace com::Vantrel
