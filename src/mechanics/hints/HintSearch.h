#pragma once

#include <optional>
#include <vector>

#include "puzzle/model/BlockPlacementData.h"
#include "puzzle/rules/BlocksGridValidator.h"

namespace com::Vantrel {

struct BlocksGridPlaceableTemplateModifier;

/// Where a hinted piece goes.
struct HintTarget {
  int slot = kNoGroup;
  engine::Vec2i position{0};
  std::vector<BlockData> blocksToClear = {};
};

/// The ways to find a place for a piece among the given slots of the solution. None changes the board: clearing room is
/// the caller's. The partly open slot and the slot held by another kind are asked of the rules engine, which records
/// the slot that it found (`BlocksGridValidator::GetID`); the target takes its slot from that record.
class HintSearch final {
 public:
  HintSearch(BlocksGridValidator& board, std::vector<int> slots) : _board(board), _slots(std::move(slots)) {}

  int slotCount() const { return static_cast<int>(_slots.size()); }
  /// A kind of shape comes in several orientations. This drops the slots that are not exactly the piece's.
  void KeepSlotsShapedLike(const BlockPlacementData& piece);

  /// The slot of that piece, if any of it is empty.
  std::optional<HintTarget> OwnSlot(int index) const;
  /// A slot that is wholly empty, so that nothing lies in the way.
  std::optional<HintTarget> OpenSlot() const;
  std::optional<HintTarget> PartlyOpenSlot();
  /// Its position is the cell that the other piece covers, which need not be the slot's first.
  std::optional<HintTarget> SlotHeldByOtherKind(const BlocksGridPlaceableTemplateModifier& entry);
  /// A slot that is anything but filled by a single piece lying exactly on it.
  std::optional<HintTarget> UnsolvedSlot() const;

 private:
  std::optional<HintTarget> TargetAt(int slot, engine::Vec2i position) const;
  /// At a position that the rules engine found, in the slot that it recorded.
  std::optional<HintTarget> TargetAtRecorded(engine::Vec2i position) const;
  engine::Vec2i FirstCell(int slot) const;
  bool IsShapedLike(int slot, const BlockPlacementData& piece) const;
  bool IsSolved(int slot) const;

  BlocksGridValidator& _board;
  std::vector<int> _slots;
};

}  // namespace com::Vantrel
