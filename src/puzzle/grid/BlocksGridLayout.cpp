/*
 * Builds the cell views and pushes block records into them. `Setup` fills the map of views, and
 * updates then find their view in it by coordinates. An update stores its batch of records first,
 * then gives each affected view its block together with the neighbours.
 */
#include "puzzle/grid/BlocksGridLayout.h"

#include "engine/canvas/GridLayout.h"
#include "puzzle/grid/BlockCell.h"

namespace com::Vantrel {
namespace {

constexpr Vec2i kNeighbourSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

}  // namespace

void BlocksGridLayout::Setup(SetupData setupData) {
  _state.setupData = setupData;
  CreateGrid(_references.cellPrefab, *_references.gridLayout, _state.cells);
}

void BlocksGridLayout::Reset() { GridExtensions::DisposeGrid(_state.cells); }

void BlocksGridLayout::CreateGrid(const Template& cellPrefab, engine::GridLayout& group, CellViews& views) const {
  // Hides every view before the needed ones are shown again. Going from 7x7 to 6x6, 36 views
  // return and 13 stay hidden.
  GridExtensions::DisposeGrid(views);
  GridExtensions::PopulateGrid(views, cellPrefab, group, _state.setupData.size);
}

void BlocksGridLayout::SetConfig(const Config& config) {
  _config = config;
  OnConfigSet();
}

void BlocksGridLayout::OnConfigSet() {
  _references.gridLayout->SetSpacing(_config.gridLayoutConfig.spacing);
  _references.gridLayout->SetCellSize(cellSize());
}

void BlocksGridLayout::SetData(Data data) {
  // Stored before the loop, because `UpdateCell` looks up neighbours in this batch.
  _state.data = std::move(data);
  for (const auto& [coordinates, block] : _state.data.updatedBlocks) UpdateCell(block);
}

void BlocksGridLayout::UpdateCell(const BlockData& block) {
  if (BlockCell* view = TryGetblockCell(block.coordinates)) {
    view->SetData({block, GetAdjecentBlocks(block, _state.data.updatedBlocks)});
  }
}

void BlocksGridLayout::SetCellsToDefault() {
  for (const auto& [coordinates, view] : _state.cells) view->SetData({BlockData::Empty(coordinates)});
}

CellMap BlocksGridLayout::GetAdjecentBlocks(const BlockData& center, const CellMap& updatedBlocks) const {
  CellMap neighbours;
  neighbours.reserve(std::size(kNeighbourSteps));
  for (const Vec2i step : kNeighbourSteps) {
    const Vec2i position = center.coordinates + step;
    // The batch takes precedence, since a neighbour whose turn in `SetData` is still to come shows
    // its old record.
    if (const auto updated = updatedBlocks.find(position); updated != updatedBlocks.end()) {
      neighbours.insert(*updated);
    } else if (const BlockCell* view = TryGetblockCell(position)) {
      neighbours.emplace(position, view->data().blockData);
    }
  }
  return neighbours;
}

BlockCell* BlocksGridLayout::TryGetblockCell(Vec2i coordinates) const {
  const auto found = _state.cells.find(coordinates);
  return found == _state.cells.end() ? nullptr : found->second.get();
}

}  // namespace com::Vantrel
