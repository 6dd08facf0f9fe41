/*
 * Finds room by asking `CanPlaceBlock` at every cell of a board, and answers from that list where
 * a piece fits first and whether any piece fits at all. The search for groups goes further: it
 * really places pieces on the validator it is given, and takes back dead ends by restoring a clone
 * of the board.
 */
#include "puzzle/rules/BlocksValidatorExtensions.h"

#include <algorithm>

#include "puzzle/rules/BlocksGridValidator.h"
#include "puzzle/tray/BlocksGridPlaceableGenerator.h"

namespace com::Vantrel::BlocksValidatorExtensions {

std::vector<Vec2i> GetPlacableBlocks(const BlocksGridValidator& validator,
                                     const BlockPlacementData& blockPlacementData) {
  std::vector<Vec2i> positions;
  // The board's own order carries over to the result, so its front is the topmost fit, and the
  // leftmost one in that row.
  for (const auto& [position, cell] : validator.state().gridData) {
    if (validator.CanPlaceBlock(position, blockPlacementData)) positions.push_back(position);
  }
  return positions;
}

std::optional<Vec2i> GetValidPositionToPlace(const BlocksGridValidator& validator,
                                             const BlockPlacementData& blockPlacementData) {
  const std::vector<Vec2i> positions = GetPlacableBlocks(validator, blockPlacementData);
  return positions.empty() ? std::nullopt : std::optional(positions.front());
}

std::vector<Placement> GetPlaceableBlocksGroups(BlocksGridValidator& validator,
                                                const BlocksGridValidator& sourceValidator,
                                                const BlocksGridPlaceableGenerator& generator, int groupCount) {
  // A negative count would never reach the recursion's end at 0.
  if (groupCount <= 0) return {};
  // When both are the same object there is no second board to restore from, so the pieces of a
  // group that was found stay on it.
  const bool isScratchBoard = &validator != &sourceValidator;
  std::vector<Placement> group;
  if (isScratchBoard) validator.CloneState(sourceValidator);
  // The result needs no check: a failed search has removed all it added, so the group comes back
  // empty.
  RecursivePlacement(validator, group, groupCount, generator.state().sortedPlacementCompatibilityList);
  if (isScratchBoard) validator.CloneState(sourceValidator);
  return group;
}

// Searches depth first and stops at the first complete group, so pieces early in the order are
// preferred. The work multiplies with each level: 5 pieces with 20 positions each make 100 tries
// for one piece and up to 10,000 for two.
bool RecursivePlacement(BlocksGridValidator& validator, std::vector<Placement>& currentGroup, int remainingCount,
                        std::span<const BlockPlacementData> computeOrder) {
  if (remainingCount == 0) return true;
  for (const BlockPlacementData& piece : computeOrder) {
    // The list is complete before anything is placed, so placing and restoring inside the loop
    // cannot disturb it.
    for (const Vec2i position : GetPlacableBlocks(validator, piece)) {
      // Taken anew for every try, because restoring moves its contents away.
      BlocksGridValidator::CloneData snapshot = validator.GetCloneData();
      currentGroup.push_back({piece, position});
      validator.PlaceBlock(position, piece, 0);
      // On success the board is left with the whole group placed, and each level returns without
      // restoring.
      if (RecursivePlacement(validator, currentGroup, remainingCount - 1, computeOrder)) return true;
      validator.SetCloneData(std::move(snapshot));
      currentGroup.pop_back();
    }
  }
  return false;
}

CellArray GetAdjecentBlocks(const BlocksGridValidator& validator, Vec2i position) {
  const CellMap& board = validator.state().gridData;
  CellArray around({3, 3});
  for (const Vec2i index : around.IndicesByColumn()) {
    // The index runs from 0 to 2, so taking 1 off gives steps from -1 to 1. Around (4, 2), index
    // (0, 0) reads (3, 1) and index (1, 1) reads the cell itself.
    const auto found = board.find(position + index - 1);
    // Cells found on the board keep their board coordinates, which differ from their index in this
    // small array.
    around[index] = found == board.end() ? BlockData::Empty() : found->second;
  }
  return around;
}

}  // namespace com::Vantrel::BlocksValidatorExtensions

namespace com::Vantrel::BlockDataExtensions {

bool CanPlaceThisBlock(const BlocksGridValidator& validator, const BlockPlacementData& item) {
  const std::optional<Vec2i> position = BlocksValidatorExtensions::GetValidPositionToPlace(validator, item);
  if (position) engine::Log("item Position is = {}{}", item.ToString(), *position);
  return position.has_value();
}

bool CanPlaceBlocks(const BlocksGridValidator& validator, std::span<const BlockPlacementData> placementData) {
  // Stops at the first piece that fits, so at most one position is logged. An empty list gives
  // false.
  return std::ranges::any_of(placementData, [&](const auto& item) { return CanPlaceThisBlock(validator, item); });
}

}  // namespace com::Vantrel::BlockDataExtensions
