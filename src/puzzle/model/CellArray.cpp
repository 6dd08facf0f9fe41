/*
 * Keeps a rectangle of cells column after column in one shared vector, so that a cell's place
 * follows from its index alone. The constructor fills the vector in the order of
 * `IndicesByColumn`, and `Offset` counts in the same order. The two must change together, or
 * indexing would give cells whose coordinates are not their index.
 */
#include "puzzle/model/CellArray.h"

#include <stdexcept>

namespace com::Vantrel {

using engine::Vec2i;

// A negative width or height becomes 0, which gives an array without cells.
CellArray::CellArray(Vec2i size) : _size(glm::max(size, 0)), _cells(std::make_shared<std::vector<BlockData>>()) {
  for (const Vec2i index : IndicesByColumn()) _cells->push_back(BlockData::Empty(index));
}

bool CellArray::Contains(Vec2i index) const {
  return 0 <= index.x && index.x < _size.x && 0 <= index.y && index.y < _size.y;
}

std::vector<Vec2i> CellArray::IndicesByColumn() const {
  std::vector<Vec2i> indices;
  for (int x = 0; x < _size.x; ++x) {
    for (int y = 0; y < _size.y; ++y) indices.emplace_back(x, y);
  }
  return indices;
}

std::vector<Vec2i> CellArray::IndicesByRow() const {
  std::vector<Vec2i> indices;
  for (int y = 0; y < _size.y; ++y) {
    for (int x = 0; x < _size.x; ++x) indices.emplace_back(x, y);
  }
  return indices;
}

CellArray CellArray::Copy() const {
  CellArray copy = *this;
  // Until this line the copy still shares its vector with the original.
  copy._cells = std::make_shared<std::vector<BlockData>>(begin(), end());
  return copy;
}

std::size_t CellArray::Offset(Vec2i index) const {
  if (!Contains(index)) throw std::out_of_range(fmt::format("There is no cell {} in an array of {}", index, _size));
  // In an array 3 wide and 4 high, (2, 1) gives 2 * 4 + 1 = 9.
  return static_cast<std::size_t>(index.x * _size.y + index.y);
}

}  // namespace com::Vantrel
