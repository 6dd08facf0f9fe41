#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Places and sizes the active children in rows from the top left, the whole grid centred in its rectangle.
class GridLayout final : public Component, private Layout {
 public:
  Vec2 cellSize() const { return _cellSize; }
  Vec2 spacing() const { return _spacing; }
  int columns() const { return _columns; }
  void SetCellSize(Vec2 size);
  void SetSpacing(Vec2 spacing);
  void SetColumns(int columns);

  /// Keeps this transform's size equal to the grid's: the layout's own, or that of an object above it.
  void FitToGrid(Handle<Transform> fitted);

 private:
  void OnCreate() override { Invalidate(); }
  void Arrange() override;

  void Invalidate();
  Vec2 GridSize() const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  int _columns = 1;
  Handle<Transform> _fitted;
};

}  // namespace engine
