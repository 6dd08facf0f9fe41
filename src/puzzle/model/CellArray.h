#pragma once

#include <memory>
#include <span>
#include <vector>

#include "puzzle/model/BlockData.h"

namespace com::Vantrel {

/// A rectangle of cells, indexed by column and row, with row 0 on top. Copies share their cells; `Copy` does not.
class CellArray {
 public:
  CellArray() = default;
  /// Empty cells whose coordinates are their index.
  explicit CellArray(engine::Vec2i size);

  engine::Vec2i size() const { return _size; }
  bool Contains(engine::Vec2i index) const;

  /// Throws outside the rectangle.
  BlockData& operator[](engine::Vec2i index) { return cells()[Offset(index)]; }
  const BlockData& operator[](engine::Vec2i index) const { return cells()[Offset(index)]; }

  /// Column by column, each from the top.
  BlockData* begin() { return cells().data(); }
  BlockData* end() { return begin() + cells().size(); }
  const BlockData* begin() const { return cells().data(); }
  const BlockData* end() const { return begin() + cells().size(); }

  std::vector<engine::Vec2i> IndicesByColumn() const;
  std::vector<engine::Vec2i> IndicesByRow() const;

  CellArray Copy() const;
  bool IsSameInstance(const CellArray& other) const { return _cells == other._cells; }

 private:
  std::span<BlockData> cells() const { return _cells ? std::span(*_cells) : std::span<BlockData>(); }
  std::size_t Offset(engine::Vec2i index) const;

  engine::Vec2i _size{0};
  std::shared_ptr<std::vector<BlockData>> _cells;
};

}  // namespace com::Vantrel
