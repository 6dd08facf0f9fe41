#pragma once

#include <optional>

#include "core/Engine.h"

namespace com::Vantrel {

class BlockGridController;
struct BlocksGridData;

/// A drag for the tutorial hand to act out. Positions are in the world.
struct DragGesture {
  /// The picture of a box that the hand carries along.
  struct Cargo {
    SpriteRef sprite;
    Vec3 start;
    Vec3 target;
    float targetCellSize;
  };

  Vec3 start{0};
  Vec3 target{0};
  std::optional<Cargo> cargo = {};
};

/// From a box in the tray to the middle of the level's empty cells, carrying the box to its slot.
/// Nothing when there is no such cell on the board.
std::optional<DragGesture> PlanDragToBoard(const BlocksGridData& level, const BlockGridController& board, int piece);

}  // namespace com::Vantrel
