#pragma once

#include <optional>
#include <vector>

#include "puzzle/model/BlockPlacementData.h"

namespace com::Vantrel {

class BlocksGridValidator;
struct BlocksGridPlaceableTemplateModifier;

/// Where a hinted piece goes.
struct HintTarget {
  int slot = kNoGroup;
  engine::Vec2i position{0};
  std::vector<BlockData> blocksToClear = {};
};

/// The ways to find a place for a piece among the given slots of the solution. Only `ClearOwnSlot` changes the board.
/// Each query stands alone: none relies on the slot that the rules engine remembers from an earlier one.
class HintSearch final {
 public:
  HintSearch(BlocksGridValidator& board, std::vector<int> slots) : _board(board), _slots(std::move(slots)) {}

  int slotCount() const { return static_cast<int>(_slots.size()); }
  /// A kind of shape comes in several orientations. This drops the slots that are not exactly the piece's.
  void KeepSlotsShapedLike(const BlockPlacementData& piece);

  /// The slot of that piece, if any of it is empty.
  std::optional<HintTarget> OwnSlot(int index) const;
  std::optional<HintTarget> OpenSlot() const;
  std::optional<HintTarget> PartlyOpenSlot() const;
  /// Its position is the cell that the other piece covers, which need not be the slot's first.
  std::optional<HintTarget> SlotHeldByOtherKind(const BlocksGridPlaceableTemplateModifier& entry) const;
  /// A slot that is anything but filled by a single piece lying exactly on it.
  std::optional<HintTarget> UnsolvedSlot() const;
  /// Lifts whatever lies on that piece's slot. The lifted pieces are still to be flown back.
  std::optional<HintTarget> ClearOwnSlot(int index) const;

 private:
  std::optional<HintTarget> TargetAt(int slot, engine::Vec2i position) const;
  /// The slot is the one that the cell belongs to.
  std::optional<HintTarget> TargetAtSlotCell(engine::Vec2i position) const;
  engine::Vec2i FirstCell(int slot) const;
  bool IsShapedLike(int slot, const BlockPlacementData& piece) const;
  bool IsSolved(int slot) const;

  BlocksGridValidator& _board;
  std::vector<int> _slots;
};

}  // namespace com::Vantrel
