#pragma once

#include <map>
#include <vector>

#include "core/Engine.h"
#include "puzzle/IBlockGridComponent.h"
#include "puzzle/model/BlocksGridConfigDatabase.h"
#include "puzzle/model/BlocksGridData.h"
#include "puzzle/tray/BlocksGridPlaceableHolder.h"

namespace com::Vantrel {

class BlocksGridPlaceableGenerator;
class SpecialBlocksGridController;

class IBlocksGridPlaceableDeck {
 public:
  virtual void SetBlockPlaced(int id) = 0;
  virtual void SetBlockPlacedBack(int id) = 0;

 protected:
  ~IBlocksGridPlaceableDeck() = default;
};

/// The tray: a holder for each piece of the level, and the list of those that are not on the board.
/// An id without a holder throws `std::out_of_range`.
class BlocksGridPlaceableDeck final : public Component,
                                      public IBlockGridComponent,
                                      public IBlockGridComponentSet<BlocksGridConfigDatabaseRef>,
                                      public IBlockGridComponentSet<BlocksGridDataRef>,
                                      public IBlocksGridPlaceableDeck {
 public:
  struct Config {
    /// Each piece gets one of these at random.
    std::vector<BlockDataProfileRef> blockDataProfiles = {};
    BlocksGridPlaceableHolder::Config placeableHolderConfig = {};
  };

  struct References {
    Handle<SceneObject> parentForPlaceables;
    Template placeableHolderPrefab;
    Handle<engine::CanvasGroup> canvasGroup;
    Handle<SpecialBlocksGridController> specialGridController;
  };

  struct State {
    BlocksGridDataRef gridData;
    BlocksGridConfigDatabaseRef database;
    Handle<BlocksGridPlaceableGenerator> blocksGridPlaceableGenerator;
    /// Empty from `Reset` until the tray is filled.
    std::map<int, Handle<BlocksGridPlaceableHolder>> placeableHolders;
    std::vector<int> currentPlaceables;
    /// Every piece of the last fill, wherever it is now.
    std::vector<int> currentPlaceablesFortheHint;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }

  BlocksGridPlaceableHolder& GetHolder(int id) const { return *_state.placeableHolders.at(id); }
  /// The holder's place in the world.
  Vec2 GetPosition(int id) const { return GetHolder(id).transform().position(); }
  std::vector<BlockPlacementData> availabeBlocks() const { return PlacementsOf(_state.currentPlaceables); }
  std::vector<BlockPlacementData> availabeBlocksForTheHint() const {
    return PlacementsOf(_state.currentPlaceablesFortheHint);
  }
  bool isInteractable() const;

  /// Empties the tray, which also ends a drag.
  void Reset() override;
  void SetDependency(BlocksGridDataRef level) override { _state.gridData = std::move(level); }
  void SetDependency(BlocksGridConfigDatabaseRef database) override { _state.database = std::move(database); }
  void SetDependency(BlocksGridPlaceableGenerator& generator);
  void SetConfig(const Config& config);
  void OnConfigSet();
  void Setup() override { RefreshDeck(); }

  /// Fills the tray with all of the level's pieces, and makes the boxes that stand for them on the board.
  void RefreshDeck();
  void ForceRefreshDeck() { RefreshDeck(); }
  void Reshufle() { RefreshDeck(); }
  void RefreshDeckIfAllDisabled();
  void Refresh();
  /// Switched off, the tray is also invisible.
  void ToggleInteraction(bool on);

  /// Hides the piece. A drag of it ends, with nothing placed or charged.
  void SetBlockPlaced(int id) override;
  void SetBlockPlacedBack(int id) override;

 private:
  BlocksGridPlaceableGenerator& generator() const { return *_state.blocksGridPlaceableGenerator; }
  std::vector<BlockPlacementData> PlacementsOf(const std::vector<int>& ids) const;

  void AddPiece(int id, const CellArray& shape);
  BlocksGridPlaceableHolder& GetOrMakeHolder(int id);
  CellArray WithRandomProfile(const CellArray& shape) const;
  void MakeOverlay(int id);

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
