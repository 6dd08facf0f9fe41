// Taking pieces off the board.

#include <algorithm>
#include <set>

#include "engine/system/Random.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "mechanics/hints/HintPlaceable.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"

namespace com::Vantrel {

// The changed cells are gathered first and written in one update, so lifting a piece raises one
// change however many cells it has. An id that no cell carries gives an empty list, and nothing
// happens.
void BlocksGridValidator::PickGroup(int groupIdTapped) {
  std::vector<BlockData> cells;
  for (const auto& [position, cell] : _state.gridData) {
    // Disabled cells stay as they are, even if they carry the id.
    if (cell.groupId() != groupIdTapped || cell.state == BlockData::State::Disabled) continue;
    cells.push_back(cell.WithState(BlockData::State::Empty));
    cells.back().blockType = DeckBlockType::None;
  }
  UpdateState(cells, StateUpdateEvent::BlockPicked);
}

void BlocksGridValidator::ClearSlot(int slot) {
  // These are copies from before the first lift. They still say which piece lay where after the
  // board has changed, and a piece that covers two cells of the slot comes up twice.
  for (const BlockData& cell : CellsOfSlot(slot)) {
    if (!cell.IsOccupied()) continue;
    engine::Log("[GetPos] Conflict detected at {}. Returning block with groupId {} to the deck.", cell.coordinates,
                cell.groupId());
    Lift(cell.groupId());
    // Past the change path, which would skip it: it differs from what the lift wrote only in the box's kind.
    _state.gridData.at(cell.coordinates) = cell.WithState(BlockData::State::Empty);
  }
}

std::optional<Vec2i> BlocksGridValidator::GetPos(int index) {
  // Clears first, so the caller gets a position whose slot has already been emptied. A slot
  // without cells clears nothing and gives no position.
  ClearSlot(index);
  return FirstCellOfSlot(index);
}

void BlocksGridValidator::PlaceBackOccupiedBlocks(std::span<const BlockData> occupiedBlocks) {
  std::set<int> sentBack;
  for (const BlockData& cell : occupiedBlocks) {
    if (_state.gridData.contains(cell.coordinates)) {
      engine::Log("[PlaceBackOccupiedBlocks] Removed block with ID {} from position {}.", cell.groupId(),
                  cell.coordinates);
    }
    // `insert` reports true only for an id that is new to the set, so a piece passed in as four
    // cells flies back once. Cells that are not occupied are passed over before their id is
    // recorded.
    if (cell.IsOccupied() && sentBack.insert(cell.groupId()).second) SendBack(cell.groupId(), /*shake=*/false);
  }
}

void BlocksGridValidator::PickRandomPlacedBlockFromGridAndReturnToDeckWithAnimation() {
  const std::vector<int> pieces = UnsealedPieces();
  if (pieces.empty()) return engine::LogWarning("[HintSystem] No placed blocks found on grid.");
  const int id = pieces[engine::Random().Int(0, static_cast<int>(pieces.size()))];
  engine::Log("[HintSystem] Picking groupId: {} and returning to deck with animation.", id);
  // Putting it back where it was is no longer free.
  _references.blocksGridPlaceableDeck->GetHolder(id).placeable().blockIdToLastGridPosition[id] = kNoPosition;
  SendBack(id, /*shake=*/true);
}

// Lists each piece once, in the order in which the board reaches its first cell. Without the check
// for duplicates, a piece of four cells would stand in the list four times and be drawn more often
// than a single cell.
std::vector<int> BlocksGridValidator::UnsealedPieces() const {
  std::vector<int> ids;
  for (const auto& [position, cell] : _state.gridData) {
    const int id = cell.groupId();
    if (id != kNoGroup && !cell.isSealed && std::ranges::count(ids, id) == 0) ids.push_back(id);
  }
  return ids;
}

void BlocksGridValidator::Lift(int id) {
  // The board changes first, so subscribers to the pick run before the overlay is turned off.
  PickGroup(id);
  _references.specialBlocksGridController->TurnOff(id);
}

void BlocksGridValidator::SendBack(int id, bool shake) {
  const BlocksGridSpecialBlock* overlay = OverlayOf(id);
  // Read before the lift, which turns the overlay off. A piece without an overlay starts its
  // flight from the board object's own position.
  const Vec2 start = (overlay ? overlay->transform() : transform()).position();
  // Holds the deck and the id by value, so it does not depend on this call's local variables when
  // it runs.
  const auto land = [deck = _references.blocksGridPlaceableDeck, id] { deck->SetBlockPlacedBack(id); };
  Lift(id);
  _references.hintPlaceable->SetupTheAnimatedImage(EntryOf(id).GetSpecialSprite(), start, land, shake);
}

}  // namespace com::Vantrel
