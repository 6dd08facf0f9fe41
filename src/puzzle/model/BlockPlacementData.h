#pragma once

#include <string>

#include "puzzle/model/CellArray.h"

namespace com::Vantrel {

/// A piece ready to be placed.
struct BlockPlacementData {
  CellArray blockData;
  engine::Vec2i originCoordinates{0};  ///< the cell that lands on the position given to a placement

  engine::Vec2i gridSize() const { return blockData.size(); }

  /// Where one of the piece's cells lands when the piece is placed at `position`.
  engine::Vec2i TargetOf(const BlockData& cell, engine::Vec2i position) const {
    return cell.coordinates + position - originCoordinates;
  }

  std::int32_t GetHashCode() const;
  std::string ToString() const;

  /// The very same cells, whatever the origin.
  bool operator==(const BlockPlacementData& other) const { return blockData.IsSameInstance(other.blockData); }
};

}  // namespace com::Vantrel
