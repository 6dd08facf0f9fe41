#pragma once

#include <vector>

#include "core/Engine.h"
#include "puzzle/grid/BlocksGridLayout.h"
#include "puzzle/model/BlockEnums.h"
#include "puzzle/model/BlockPlacementData.h"

namespace com::Vantrel {

/// A shape that can be carried over the board: its cells, the grids that lay them out, and two triggers on its origin.
/// The origin is the first shape cell by columns, which is not always the one that `GetPlacementData` picks.
class PlaceableBase : public Component {
 public:
  struct Config {
    float outerColliderRelativeSize = 1;  ///< in cells
    BlocksGridLayout::Config gridLayoutConfig = {};
  };

  struct References {
    Handle<engine::BoxTrigger> innerCollider;
    Handle<engine::BoxTrigger> outerCollider;
    std::vector<Handle<BlocksGridLayout>> blocksGridLayouts;
  };

  struct Data {
    CellArray blocksArrangement = {};
    Orientation orientation = Orientation::Horizontal;
    int id = -1;
  };

  struct State {
    Data data;
    BlockPlacementData blockPlacementData;
  };

  struct Events {
    Event<> OnPlacedAction;  ///< it was let go, wherever that was
    Event<> OnPlacedBack;    ///< it was lifted off the board and has come back to the tray
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }
  const Events& events() const { return _events; }

  int id() const { return _state.data.id; }
  const BlockPlacementData& blockPlacementData() const { return _state.blockPlacementData; }
  engine::BoxTrigger& outerCollider() const { return *_references.outerCollider; }
  BlocksGridLayout& blocksGridLayout() const { return *_references.blocksGridLayouts.at(0); }

  void SetConfig(const Config& config);
  void OnConfigSet();
  void SetData(Data data);
  /// Builds the grids and the triggers anew from the cells.
  void Refresh();

  void Flip(Orientation orientation);
  void Rotate(Rotation rotation);
  void FlipVertically() { Flip(Orientation::Vertical); }
  void FlipHorizontally() { Flip(Orientation::Horizontal); }
  void RotateClockwise() { Rotate(Rotation::CWDegrees90); }
  void RotateCounterClockwise() { Rotate(Rotation::CCWDegrees90); }

 protected:
  /// The last step of `Refresh`: whatever carries the shape puts its graphic back.
  virtual void ResetPosition() = 0;

  void OnDragEnd() { _events.OnPlacedAction.Raise(); }
  void RaisePlacedBack() { _events.OnPlacedBack.Raise(); }
  void EnableColliders(bool enabled);
  /// For every frame: keeps the triggers on the origin cell.
  void FollowOriginCell();

 private:
  void Reshape(CellArray cells);
  /// Without a shape cell the origin stays what it was.
  void SetBlockPlacementData(CellArray cells);
  void SetupGrids();
  void SetColliderSizeAndCoordinates();

  Config _config;
  References _references;
  State _state;
  Events _events;
};

}  // namespace com::Vantrel
