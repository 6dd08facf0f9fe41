#pragma once

#include <optional>
#include <span>
#include <vector>

#include "puzzle/model/BlockPlacementData.h"

namespace com::Vantrel {
class BlocksGridPlaceableGenerator;
class BlocksGridValidator;
}  // namespace com::Vantrel

/// Searches for room on a board.
namespace com::Vantrel::BlocksValidatorExtensions {

struct Placement {
  BlockPlacementData piece;
  engine::Vec2i position;
};

/// Every position at which the piece fits, in the board's order.
std::vector<engine::Vec2i> GetPlacableBlocks(const BlocksGridValidator& validator,
                                             const BlockPlacementData& blockPlacementData);
std::optional<engine::Vec2i> GetValidPositionToPlace(const BlocksGridValidator& validator,
                                                     const BlockPlacementData& blockPlacementData);

/// Finds `groupCount` of the generator's pieces that fit on the source's board together, trying them out on
/// `validator`. That ends up with the source's board again, unless it is the source.
std::vector<Placement> GetPlaceableBlocksGroups(BlocksGridValidator& validator,
                                                const BlocksGridValidator& sourceValidator,
                                                const BlocksGridPlaceableGenerator& generator, int groupCount);

/// Places that many more pieces, repeats allowed, and appends them to the group. Failing leaves both as they were.
bool RecursivePlacement(BlocksGridValidator& validator, std::vector<Placement>& currentGroup, int remainingCount,
                        std::span<const BlockPlacementData> computeOrder);

/// The three by three cells around the position, with default ones beyond the board's edge.
CellArray GetAdjecentBlocks(const BlocksGridValidator& validator, engine::Vec2i position);

}  // namespace com::Vantrel::BlocksValidatorExtensions

namespace com::Vantrel::BlockDataExtensions {

bool CanPlaceThisBlock(const BlocksGridValidator& validator, const BlockPlacementData& item);
/// Whether any one of them fits.
bool CanPlaceBlocks(const BlocksGridValidator& validator, std::span<const BlockPlacementData> placementData);

}  // namespace com::Vantrel::BlockDataExtensions
