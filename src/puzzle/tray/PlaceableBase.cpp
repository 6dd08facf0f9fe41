/*
 * Keeps a carried shape, its grids and its two triggers consistent. New data, a refresh, a flip
 * and a rotation all go through `Reshape`, which stores the cells, lays out the grids, sizes the
 * triggers and has the subclass put the graphic back. The triggers' offsets are handled apart from
 * that, by `FollowOriginCell`.
 */
#include "puzzle/tray/PlaceableBase.h"

#include <algorithm>

#include "engine/triggers/BoxTrigger.h"
#include "puzzle/grid/CellPositions.h"
#include "puzzle/model/BlockDataExtensions.h"

namespace com::Vantrel {
namespace {

constexpr float kOffsetTolerance = 0.001f;

}  // namespace

void PlaceableBase::SetConfig(const Config& config) {
  _config = config;
  OnConfigSet();
}

void PlaceableBase::OnConfigSet() {
  for (const auto& layout : _references.blocksGridLayouts) layout->SetConfig(_config.gridLayoutConfig);
}

void PlaceableBase::SetData(Data data) {
  _state.data = std::move(data);
  Reshape(_state.data.blocksArrangement);
}

void PlaceableBase::Refresh() { Reshape(blockPlacementData().blockData); }

void PlaceableBase::Flip(Orientation orientation) {
  // Works on the current cells, so successive flips and rotations add up, while the arrangement in
  // `_state.data` is left alone.
  Reshape(BlockDataExtensions::Flip(blockPlacementData().blockData, orientation));
}

void PlaceableBase::Rotate(Rotation rotation) {
  Reshape(BlockDataExtensions::RotateBlockData(blockPlacementData().blockData, rotation));
}

void PlaceableBase::EnableColliders(bool enabled) {
  _references.innerCollider->SetEnabled(enabled);
  _references.outerCollider->SetEnabled(enabled);
}

void PlaceableBase::FollowOriginCell() {
  const Vec2 origin =
      BlockDataExtensions::GetLocalPositionForCoordinate(blocksGridLayout(), blockPlacementData().originCoordinates);
  // Differences within the tolerance are ignored, so the offsets are not rewritten for rounding
  // noise.
  if (glm::distance(_references.innerCollider->offset, origin) <= kOffsetTolerance) return;
  _references.innerCollider->offset = origin;
  _references.outerCollider->offset = origin;
}

void PlaceableBase::Reshape(CellArray cells) {
  // The cells come first, because the grids take both their size and their contents from the
  // stored placement data.
  SetBlockPlacementData(std::move(cells));
  SetupGrids();
  SetColliderSizeAndCoordinates();
  ResetPosition();
}

void PlaceableBase::SetBlockPlacementData(CellArray cells) {
  BlockPlacementData& piece = _state.blockPlacementData;
  piece.blockData = std::move(cells);
  // The first occupied cell in array order wins. By columns, a shape with cells at column 0, row 1
  // and column 1, row 0 has its origin in column 0; by rows it would be the other one.
  const BlockData* first = std::ranges::find_if(piece.blockData, &BlockData::IsOccupied);
  if (first != piece.blockData.end()) piece.originCoordinates = first->coordinates;
}

void PlaceableBase::SetupGrids() {
  CellMap cells;
  for (const BlockData& cell : blockPlacementData().blockData) cells[cell.coordinates] = cell;
  // The layouts get the current configuration before they are set up with the new size.
  OnConfigSet();
  for (const auto& layout : _references.blocksGridLayouts) {
    layout->Setup({blockPlacementData().gridSize()});
    layout->SetData({cells});
  }
}

void PlaceableBase::SetColliderSizeAndCoordinates() {
  const Vec2 cellSize = _config.gridLayoutConfig.gridLayoutConfig.cellsize;
  _references.innerCollider->size = cellSize;
  // The inner trigger is exactly one cell; with cells of 100 and a relative size of 1.5, the outer
  // one measures 150.
  _references.outerCollider->size = cellSize * _config.outerColliderRelativeSize;
}

}  // namespace com::Vantrel
