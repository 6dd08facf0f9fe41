#pragma once

#include <boost/describe.hpp>

namespace com::Vantrel {

/// The kind of a change of the board. The values are flags.
enum class StateUpdateEvent {
  Manual = 1,
  BlockPlaced = 2,
  BlockPicked = 4,
  UpdatedHighlights = 8,
  Undo = 32,
  Manual_CheckIfPossibleMoves = 64,
  All = BlockPlaced | UpdatedHighlights | Undo,
};
BOOST_DESCRIBE_ENUM(StateUpdateEvent, Manual, BlockPlaced, BlockPicked, UpdatedHighlights, Undo,
                    Manual_CheckIfPossibleMoves, All)

/// Whether the two have a flag in common.
constexpr bool HasAny(StateUpdateEvent event, StateUpdateEvent flags) {
  return (static_cast<int>(event) & static_cast<int>(flags)) != 0;
}

}  // namespace com::Vantrel
