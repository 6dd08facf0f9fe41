#pragma once

#include <vector>

#include "puzzle/model/BlockData.h"

namespace com::Vantrel {

/// A whole row or column of a board.
struct BlockDataLine {
  /// `cells` must not be empty.
  BlockDataLine(std::vector<BlockData> cells, Orientation orientation)
      : blocks(std::move(cells)),
        orientation(orientation),
        start(blocks.at(0).coordinates),
        end(blocks.back().coordinates) {}

  engine::Vec2 Center() const { return engine::Vec2(start + end) / 2.0f; }

  std::vector<BlockData> blocks;
  Orientation orientation;
  engine::Vec2i start;
  engine::Vec2i end;
};

}  // namespace com::Vantrel
