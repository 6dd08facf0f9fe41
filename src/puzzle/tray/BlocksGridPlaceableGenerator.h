#pragma once

#include <vector>

#include "core/Engine.h"
#include "puzzle/IBlockGridComponent.h"
#include "puzzle/model/BlocksGridConfigDatabase.h"
#include "puzzle/model/BlocksGridData.h"

namespace com::Vantrel {

/// The tray's access to the level's piece entries. A piece's id is the index of its entry.
class BlocksGridPlaceableGenerator final : public Component,
                                           public IBlockGridComponent,
                                           public IBlockGridComponentSet<BlocksGridConfigDatabaseRef>,
                                           public IBlockGridComponentSet<BlocksGridDataRef> {
 public:
  struct References {
    Handle<BlocksGridValidator> targetGridValidator;
  };

  struct State {
    BlocksGridDataRef blocksGridData;
    BlocksGridConfigDatabaseRef database;
    /// The order in which the group search tries pieces.
    std::vector<BlockPlacementData> sortedPlacementCompatibilityList;
  };

  References& references() { return _references; }
  const State& state() const { return _state; }

  void Reset() override { _state = {}; }
  void SetDependency(BlocksGridDataRef level) override { _state.blocksGridData = std::move(level); }
  void SetDependency(BlocksGridConfigDatabaseRef database) override { _state.database = std::move(database); }
  /// Sets the target validator up for the same level.
  void Setup() override;

  std::vector<BlockPlacementData> GetAllPlacementData() const;
  std::vector<BlocksGridPlaceableTemplateModifier> GetPlaceableTemplateModifiers() const { return Entries(); }
  BlocksGridPlaceableTemplateModifier GetPlacementOptions(int id) const { return Entries().at(id); }
  Vec3 GetWorldPosition(int id) const { return Entries().at(id).worldPosition; }
  SpriteRef GetBoxSprite(int id) const { return Entries().at(id).GetSpecialSprite(); }
  Template GetBoxVariant(int id) const { return Entries().at(id).GetBoxVariant(); }
  SpriteRef GetBoxElementsSprite(int id) const { return Entries().at(id).GetBoxElements(); }

  /// Marks the entry as waiting in the tray for its own solution slot.
  void SetDataForInitialOptions(int id);
  void SetIsBlockPlaced(int id, bool isPlaced) { Entries().at(id).isPlacedAlready = isPlaced; }

 private:
  std::vector<BlocksGridPlaceableTemplateModifier>& Entries() const;

  References _references;
  State _state;
};

}  // namespace com::Vantrel
