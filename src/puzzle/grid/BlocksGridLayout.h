#pragma once

#include "core/Engine.h"
#include "puzzle/grid/GridExtensions.h"
#include "puzzle/model/CellMap.h"

namespace com::Vantrel {

/// A rectangle of cell views, row 0 at the top. Views outside the current size are kept, inactive.
class BlocksGridLayout final : public Component {
 public:
  struct Config {
    struct GridLayoutConfig {
      Vec2 spacing{0};
      Vec2 cellsize{0};
      // Presets that travel with the config. The layout applies `cellsize` alone.
      Vec2 defaultcellsize{0};
      Vec2 level_6X7_cellSize{0};
    };

    GridLayoutConfig gridLayoutConfig = {};
  };

  struct References {
    Handle<engine::GridLayout> gridLayout;
    Template cellPrefab;
  };

  struct SetupData {
    Vec2i size{0};
  };

  struct Data {
    CellMap updatedBlocks = {};
  };

  struct State {
    SetupData setupData;
    Data data;
    CellViews cells;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const References& references() const { return _references; }
  const State& state() const { return _state; }
  Vec2 cellSize() const { return _config.gridLayoutConfig.cellsize; }
  const CellViews& cellsData() const { return _state.cells; }

  void Setup(SetupData setupData);
  void Reset();
  void CreateGrid(const Template& cellPrefab, engine::GridLayout& group, CellViews& views) const;

  void SetConfig(const Config& config);
  void OnConfigSet();

  void SetData(Data data);
  /// A record that has no view is skipped.
  void UpdateCell(const BlockData& block);
  /// Blanks every view, active or not.
  void SetCellsToDefault();

  /// The up to eight neighbours: from `updatedBlocks` where it has them, otherwise as their views show them.
  CellMap GetAdjecentBlocks(const BlockData& center, const CellMap& updatedBlocks) const;
  /// The view, active or not, or null.
  BlockCell* TryGetblockCell(Vec2i coordinates) const;

 private:
  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
