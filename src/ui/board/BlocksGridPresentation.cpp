/*
 * Passes the board's cells to a stack of grids and runs the set-up of the effects beside them.
 * Setup needs the grid data, the validator and the config database in place first, since it reads
 * through all three. After that the validator's event drives the picture, until Reset ends the
 * subscription and drops the dependencies.
 */
#include "ui/board/BlocksGridPresentation.h"

#include "puzzle/model/BlocksDataExtension.h"
#include "ui/board/effects/BlockGridPresentationFX.h"

namespace com::Vantrel {

void BlocksGridPresentation::Reset() {
  for (const auto& grid : _references.blocksGrids) grid->Reset();
  _references.presentationFX->Reset();
  // Must come before the state is cleared, which drops the handle to the validator.
  if (_state.blocksGridValidator) _state.blocksGridValidator->events().OnStateUpdatedInternal.Unsubscribe(*this);
  _state = {};
}

void BlocksGridPresentation::SetDependency(BlocksGridConfigDatabaseRef database) {
  _state.blocksGridConfigDatabase = std::move(database);
}

void BlocksGridPresentation::SetConfig(const Config& config) {
  _config = config;
  SetGridConfigs();
}

void BlocksGridPresentation::Setup() {
  // Repeated here because a caller may have edited config() in place, which does not reach the
  // grids by itself.
  SetGridConfigs();
  SetupEffects();
  InitializeGrids();
  _state.blocksGridValidator->events().OnStateUpdatedInternal.Subscribe(*this, &BlocksGridPresentation::OnStateUpdated);
}

void BlocksGridPresentation::SetGridConfigs() {
  for (const auto& grid : _references.blocksGrids) grid->SetConfig(_config.gridLayoutConfigs);
  _references.presentationFX->SetConfig(_config.presentationFXConfig);
}

void BlocksGridPresentation::SetupEffects() {
  BlockGridPresentationFX& effects = *_references.presentationFX;
  effects.SetDependency(_state.gridData);
  effects.SetupGrid();
  effects.InitializeGrid();
}

void BlocksGridPresentation::InitializeGrids() {
  for (const auto& grid : _references.blocksGrids) grid->Setup({_state.gridData->size});
  Show(BlocksDataExtension::GetMap(_state.gridData->blocksData, *_state.blocksGridConfigDatabase));
}

void BlocksGridPresentation::OnStateUpdated(const CellMap& previousState, const CellMap& updatedState,
                                            StateUpdateEvent) {
  // The event gives the older state first, while this function takes it last.
  Show(BlocksDataExtension::GetUpdatedBlocksDictionary(updatedState, previousState));
}

void BlocksGridPresentation::Show(const CellMap& cells) {
  for (const auto& grid : _references.blocksGrids) grid->SetData({cells});
}

}  // namespace com::Vantrel
