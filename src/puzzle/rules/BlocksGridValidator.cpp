/*
 * Builds the board from its level and carries changes to it. Both dependencies must be set before
 * `Setup`, which makes the cells. From then on `UpdateState` drops proposals that change nothing,
 * keeps the old board as the previous one, writes the cells and has `TriggerGridUpdated` record
 * the undo step and raise the events. Cloning moves whole boards in and out without raising
 * events.
 */
#include "puzzle/rules/BlocksGridValidator.h"

#include <algorithm>
#include <stdexcept>

#include "mechanics/hints/HintPlaceable.h"
#include "puzzle/model/BlocksDataExtension.h"

namespace com::Vantrel {
namespace {

/// Keeps the target's memory, because this runs at every change, in the middle of a drag.
void CloneInto(CellMap& target, const CellMap& source) {
  target.clear();
  for (const auto& [position, cell] : source) target.try_emplace(position, cell.Clone());
}

}  // namespace

void BlocksGridValidator::Reset() {
  if (_references.hintPlaceable) _references.hintPlaceable->CancelFlights();
  // Both dependencies live in the state, so they must be given again before the next `Setup`.
  _state = {};
  _events = {};
}

void BlocksGridValidator::SetDependency(BlocksGridDataRef initialGridData) {
  _state.initialGridData = std::move(initialGridData);
}

void BlocksGridValidator::SetDependency(BlocksGridConfigDatabaseRef database) {
  _state.blocksGridConfigDatabase = std::move(database);
}

void BlocksGridValidator::Setup() {
  if (!_state.blocksGridConfigDatabase) throw std::logic_error("The board has no configuration");
  _state.gridData = BlocksDataExtension::GetMap(level().blocksData, *_state.blocksGridConfigDatabase);
}

const BlocksGridData& BlocksGridValidator::level() const {
  if (!_state.initialGridData) throw std::logic_error("The board has no level");
  return *_state.initialGridData;
}

const BlocksGridPlaceableTemplateModifier& BlocksGridValidator::EntryOf(int id) const {
  return level().generatorModifier.initialOptions.at(id);
}

bool BlocksGridValidator::IsPositionValid(Vec2i position) const {
  const Vec2i size = level().size;
  return 0 <= position.x && position.x < size.x && 0 <= position.y && position.y < size.y;
}

const BlockData* BlocksGridValidator::TryGetBlockDataOnGrid(Vec2i position) const {
  // The pointer leads into the live board, so later changes show through it, and replacing the
  // board by `Setup` or `SetCloneData` leaves it dangling.
  return IsPositionValid(position) ? &_state.gridData.at(position) : nullptr;
}

void BlocksGridValidator::UpdateState(std::span<const BlockData> data, StateUpdateEvent eventType) {
  // An empty list, or a highlight that is already there, ends here and adds neither an undo step
  // nor an event.
  if (!WouldChange(data)) return;
  // Must come before the writes, because the undo step is worked out from the difference between
  // the two boards.
  CloneInto(_state.previousGridData, _state.gridData);
  for (const BlockData& cell : data) _state.gridData.insert_or_assign(cell.coordinates, cell);
  TriggerGridUpdated(eventType);
}

bool BlocksGridValidator::WouldChange(std::span<const BlockData> data) const {
  return std::ranges::any_of(data, [&](const BlockData& cell) {
    const auto present = _state.gridData.find(cell.coordinates);
    return present == _state.gridData.end() || present->second != cell;
  });
}

void BlocksGridValidator::TriggerGridUpdated(StateUpdateEvent stateUpdate) {
  // The undo step is on the stack before either event is raised, so subscribers already find it
  // there.
  _state.undoStack.push({BlocksDataExtension::GetUpdatedBlocks(_state.previousGridData, _state.gridData), stateUpdate});
  _events.OnStateUpdatedInternal.Raise(_state.previousGridData, _state.gridData, stateUpdate);
  _events.OnStateUpdated.Raise(stateUpdate);
}

// The undo stack, the configuration and the line clearing switch are not part of a clone, so
// restoring one leaves them as they are.
BlocksGridValidator::CloneData BlocksGridValidator::GetCloneData() const {
  CloneData data{_state.initialGridData};
  CloneInto(data.gridData, _state.gridData);
  CloneInto(data.previousGridData, _state.previousGridData);
  return data;
}

void BlocksGridValidator::SetCloneData(CloneData data) {
  _state.initialGridData = std::move(data.initialGridData);
  _state.gridData = std::move(data.gridData);
  _state.previousGridData = std::move(data.previousGridData);
}

}  // namespace com::Vantrel
