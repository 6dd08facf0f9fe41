/*
 * Lays out active children row by row from stored figures. Each setter stores its value and then
 * hands the layout to the transform again.
 */
#include "engine/canvas/GridLayout.h"

#include "engine/canvas/PlaceInLayout.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void GridLayout::SetCellSize(Vec2 size) {
  _cellSize = size;
  Invalidate();
}

void GridLayout::SetSpacing(Vec2 spacing) {
  _spacing = spacing;
  Invalidate();
}

void GridLayout::SetColumns(int columns) {
  // At least one, because Arrange and GridSize divide by it.
  _columns = std::max(columns, 1);
  Invalidate();
}

void GridLayout::FitToGrid(Handle<Transform> fitted) {
  _fitted = fitted;
  Invalidate();
}

void GridLayout::Invalidate() { transform().SetLayout(this); }

void GridLayout::Arrange() {
  if (_fitted) _fitted->SetSizeDelta(GridSize());
  // Centres are offsets from the grid's middle: two columns of 100 without spacing lie at x -50
  // and 50.
  const Vec2 firstCenter = (GridSize() - _cellSize) * Vec2(-0.5f, 0.5f);
  const Vec2 step = (_cellSize + _spacing) * Vec2(1, -1);
  int index = 0;
  for (const auto& child : object().children()) {
    // An inactive child takes no cell, so the later ones close the gap.
    if (!child->isActiveSelf()) continue;
    const Vec2 center = firstCenter + step * Vec2(index % _columns, index / _columns);
    PlaceInLayout(child->transform(), center, _cellSize);
    ++index;
  }
}

Vec2 GridLayout::GridSize() const {
  const int count = static_cast<int>(std::ranges::count_if(object().children(), &SceneObject::isActiveSelf));
  // Rows round up: five children in three columns make 3 by 2 cells.
  const Vec2 cells(std::min(count, _columns), (count + _columns - 1) / _columns);
  // Takes off the spacing after the last cell. Without children that alone could go below zero,
  // hence the floor.
  return glm::max(cells * (_cellSize + _spacing) - _spacing, Vec2(0));
}

}  // namespace engine
