/*
 * Listens to the validator's internal update event and works out from the new cells whether the
 * board is full.
 */
#include "puzzle/BlocksGridGameStateObserver.h"

#include "puzzle/model/BlocksDataExtension.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"

namespace com::Vantrel {

// Clears both handles too, so the validator must be given again before `Setup`, which subscribes
// to it.
void BlocksGridGameStateObserver::Reset() {
  _state = {};
  _config.isGridFull = false;
}

void BlocksGridGameStateObserver::SetDependency(BlocksGridPlaceableDeck& deck) { _state.placeableDeck = deck; }

void BlocksGridGameStateObserver::Setup() {
  _state.gridValidator->events().OnStateUpdatedInternal.Subscribe(*this,
                                                                  &BlocksGridGameStateObserver::OnGridStateChanged);
}

void BlocksGridGameStateObserver::OnGridStateChanged(const CellMap&, const CellMap& current, StateUpdateEvent) {
  _state.status = Status::playable;
  _config.isGridFull = BlocksDataExtension::IsBoardFull(current);
}

}  // namespace com::Vantrel
