#pragma once

#include <optional>
#include <span>
#include <stack>
#include <vector>

#include "core/Engine.h"
#include "puzzle/IBlockGridComponent.h"
#include "puzzle/model/BlocksGridConfigDatabase.h"
#include "puzzle/model/BlocksGridData.h"
#include "puzzle/rules/IReadOnlyValidator.h"

namespace com::Vantrel {

class BlocksGridLayout;
class BlocksGridPlaceableDeck;
class BlocksGridSpecialBlock;
class HintPlaceable;
class SpecialBlocksGridController;

/// What a search for a cell gives when it finds none.
inline constexpr Vec2i kNoPosition{-1, -1};

struct BlocksGridState {
  Vec2i gridSize{0};
};

/// The board of the current level and its rules. "First" and "last" always mean row by row from the top, left to
/// right. A slot is the cells that one piece covers in the level's solution, and has that piece's id.
class BlocksGridValidator final : public Component,
                                  public IBlockGridComponent,
                                  public IBlockGridComponentSet<BlocksGridDataRef>,
                                  public IBlockGridComponentSet<BlocksGridConfigDatabaseRef>,
                                  public IReadOnlyValidator {
 public:
  using StateUpdateEvent = Vantrel::StateUpdateEvent;

  struct References {
    Handle<SpecialBlocksGridController> specialBlocksGridController;
    Handle<BlocksGridPlaceableDeck> blocksGridPlaceableDeck;
    Handle<HintPlaceable> hintPlaceable;
    Handle<BlocksGridLayout> blocksGridLayout;  ///< the board's
  };

  struct Change {
    std::vector<BlockData> formerCells;
    StateUpdateEvent kind;
  };

  struct State {
    BlocksGridDataRef initialGridData;
    BlocksGridConfigDatabaseRef blocksGridConfigDatabase;
    CellMap previousGridData;
    CellMap gridData;
    std::stack<Change, std::vector<Change>> undoStack;
    bool shouldClearLines = true;
  };

  /// A slot, and a cell of it that a query chose.
  struct SlotCell {
    int slot = kNoGroup;
    Vec2i position{0};
  };

  struct CloneData {
    BlocksGridDataRef initialGridData;
    CellMap gridData;
    CellMap previousGridData;
  };

  References& references() { return _references; }
  const State& state() const { return _state; }
  const Events& events() const override { return _events; }
  BlocksGridLayout& blocksGridLayout() const { return *_references.blocksGridLayout; }

  /// Forgets the board, the level, all subscribers and the boxes in flight.
  void Reset() override;
  void SetDependency(BlocksGridDataRef initialGridData) override;
  void SetDependency(BlocksGridConfigDatabaseRef database) override;
  /// Builds a fresh board from the level. Subscribers stay.
  void Setup() override;

  bool IslineClearingEnabled() const { return _state.shouldClearLines; }
  void ToggleLineClearing(bool shouldClear) { _state.shouldClearLines = shouldClear; }

  int GetCurrentGridSize() const { return level().size.x; }
  bool IsPositionValid(Vec2i position) const;
  /// Null outside the board.
  const BlockData* TryGetBlockDataOnGrid(Vec2i position) const;
  bool CanPlaceBlock(Vec2i position, const BlockPlacementData& blockPlacementData) const;
  /// The mean of those views' local positions.
  static Vec3 GetCenterOfBlocks(const BlocksGridLayout& blocksGridLayout, std::span<const Vec2i> blockCoordinates);
  /// Where the middle of the piece's bounding box lies when the piece is placed at the position.
  Vec3 CenterOfPlaced(Vec2i position, const BlockPlacementData& piece) const;

  // Changes. One that takes a piece does nothing unless the piece fits at the position.

  void ToggleHighlightForBlocks(Vec2i position, const BlockPlacementData& placementData, bool enableHighlight);
  void ClearAllHighlights();
  /// The piece's cells must already carry `id` as their group id.
  void PlaceBlock(Vec2i position, const BlockPlacementData& placementData, int id);
  /// As `PlaceBlock`, and seals the piece.
  void PlaceHintBlock(Vec2i position, const BlockPlacementData& placementData, int id);
  /// Empties the piece's cells. Its overlay and its return to the tray are the caller's.
  void PickGroup(int groupIdTapped);
  /// Records and announces a change without making one.
  void TriggerGridUpdated(StateUpdateEvent stateUpdate);

  CloneData GetCloneData() const;
  void SetCloneData(CloneData data);
  void CloneState(const BlocksGridValidator& validator) { SetCloneData(validator.GetCloneData()); }

  // Slots. The queries change nothing; the two that record the slot they found, for the hint, are built on them.

  std::vector<Vec2i> GetSolutionIDBlocksMatchingID(int id) const;
  /// None for a slot without cells.
  std::optional<Vec2i> FirstCellOfSlot(int slot) const;
  /// The first of those slots that has an empty cell, with the slot's first cell.
  std::optional<SlotCell> FirstSlotWithRoom(std::span<const int> ids) const;
  /// The first cell of those slots that a piece of another kind than the entry's covers.
  std::optional<SlotCell> FirstCellHeldByOtherKind(std::span<const int> ids,
                                                   const BlocksGridPlaceableTemplateModifier& entry) const;
  /// Whether the whole slot is empty.
  bool SolutionIDBlocks(int solutionID) const;
  /// The slot's occupied cells.
  std::vector<BlockData> GetHintPlacementInfo(int solutiongroupID) const;
  /// The slot's first cell if any of its cells is empty, or else `kNoPosition`.
  Vec2i GetSelfPos(int id) const;
  /// `FirstSlotWithRoom`'s cell, or else `kNoPosition`, and records its slot. Recording lifts nothing.
  Vec2i GetHintPos(std::span<const int> ids);
  /// `FirstCellHeldByOtherKind`'s cell, or else `kNoPosition`, and records its slot, as above.
  Vec2i GetHintPosForOccupiedBlocks(std::span<const int> ids, const BlocksGridPlaceableTemplateModifier& entry);
  /// The slot in which one of the two above last found a position, `kNoGroup` before either has. The hint reads its
  /// target's slot from here.
  int GetID() const { return _id; }
  /// The first cell of those slots at which the piece fits.
  std::optional<Vec2i> FindValidAnchorForBlock(std::span<const int> solutionGroupIDs,
                                               const BlockPlacementData& blockData) const;
  /// The last empty cell, as if it were occupied.
  BlockData GetValidBlockForDebris() const;
  static bool IsSameBlockProfile(const BlockPlacementData& hintData, const BlockData& placedBlock);

  // Taking pieces off the board.

  /// Lifts whatever lies on the slot. Returning the pieces to the tray is the caller's. Only `GetPos` calls it.
  void ClearSlot(int slot);
  /// `ClearSlot`, then `FirstCellOfSlot`. Only the hints for a chosen box call it, and nothing in play calls those: the
  /// hint that players get lifts what is in its way through `PlaceBackOccupiedBlocks`.
  std::optional<Vec2i> GetPos(int index);
  /// Lifts the pieces that these cells belong to, and flies each back to the tray.
  void PlaceBackOccupiedBlocks(std::span<const BlockData> occupiedBlocks);
  /// Sealed pieces stay.
  void PickRandomPlacedBlockFromGridAndReturnToDeckWithAnimation();

 private:
  const BlocksGridData& level() const;
  const BlocksGridPlaceableTemplateModifier& EntryOf(int id) const;
  BlocksGridSpecialBlock* OverlayOf(int id) const;

  void UpdateState(std::span<const BlockData> data, StateUpdateEvent eventType);
  bool WouldChange(std::span<const BlockData> data) const;

  static BlockData LandedOn(const BlockData& boardCell, BlockData pieceCell);
  std::vector<BlockData> CellsOfPlaced(Vec2i position, const BlockPlacementData& piece) const;
  void Show(BlocksGridSpecialBlock& overlay);

  std::vector<BlockData> CellsOfSlot(int id) const;
  Vec2i Remember(std::optional<SlotCell> found);
  std::vector<int> UnsealedPieces() const;
  void Lift(int id);
  void SendBack(int id, bool shake);

  References _references;
  State _state;
  Events _events;
  int _id = kNoGroup;
};

}  // namespace com::Vantrel
