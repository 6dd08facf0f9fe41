/*
 * Declares the component that links board state to the grids drawing it. Its three dependencies
 * arrive through separate SetDependency overloads, one for each type, and are kept in the state,
 * apart from the config and the references. That split lets Reset replace the whole state and
 * still keep the scene links and settings for the next Setup.
 */
#pragma once

#include <vector>

#include "core/Engine.h"
#include "puzzle/IBlockGridComponent.h"
#include "puzzle/grid/BlocksGridLayout.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "ui/board/effects/BlockGridPresentationFXConfig.h"

namespace com::Vantrel {

// The handle below needs only the name; code that calls the effects includes the full header.
class BlockGridPresentationFX;

/// The picture of the board's cells: all of them at set-up, and from then on those that change.
class BlocksGridPresentation final : public Component,
                                     public IBlockGridComponent,
                                     public IBlockGridComponentSet<BlocksGridDataRef>,
                                     public IBlockGridComponentSet<BlocksGridValidator&>,
                                     public IBlockGridComponentSet<BlocksGridConfigDatabaseRef> {
 public:
  struct Config {
    BlocksGridLayout::Config gridLayoutConfigs = {};
    BlockGridPresentationFXConfig presentationFXConfig = {};
  };

  struct References {
    /// Drawn one over the other, with the same cells.
    std::vector<Handle<BlocksGridLayout>> blocksGrids;
    Handle<BlockGridPresentationFX> presentationFX;
  };

  struct State {
    BlocksGridDataRef gridData;
    // May be unset, so Reset tests it before unsubscribing.
    Handle<BlocksGridValidator> blocksGridValidator;
    BlocksGridConfigDatabaseRef blocksGridConfigDatabase;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }

  void Reset() override;
  void SetDependency(BlocksGridDataRef level) override { _state.gridData = std::move(level); }
  void SetDependency(BlocksGridValidator& validator) override { _state.blocksGridValidator = validator; }
  void SetDependency(BlocksGridConfigDatabaseRef database) override;
  void SetConfig(const Config& config);
  // Pushes a config edited through config() on to the grids and effects; SetConfig does the same
  // after replacing it.
  void OnConfigSet() { SetGridConfigs(); }
  void Setup() override;

 private:
  void SetGridConfigs();
  void SetupEffects();
  void InitializeGrids();
  void OnStateUpdated(const CellMap& previousState, const CellMap& updatedState, StateUpdateEvent updateEvent);
  // The map may hold the whole board or just the cells of one update.
  void Show(const CellMap& cells);

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
