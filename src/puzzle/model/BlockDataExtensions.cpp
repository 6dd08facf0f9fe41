/*
 * Turns, mirrors, compares and overlays arrays of cells. Turning and flipping go through one
 * helper that builds a new array, and the list of variations comes from repeating them and
 * dropping duplicates. Overlap tests pick an origin cell for the piece, then shift its occupied
 * cells from that origin to the tried position. Copying a CellArray shares its cells, whereas
 * `Copy`, a named turn or a named flip gives a new array.
 */
#include "puzzle/model/BlockDataExtensions.h"

#include <algorithm>
#include <cctype>

namespace com::Vantrel::BlockDataExtensions {
namespace {

using engine::Vec2i;

constexpr int kQuarterTurns = 4;

/// A new array of that size, in which each cell stands at `moved(its old index)`.
template <class Move>
CellArray Rearranged(const CellArray& source, Vec2i size, Move moved) {
  CellArray result(size);
  for (const Vec2i from : source.IndicesByColumn()) {
    const Vec2i to = moved(from);
    result[to] = source[from];
    // The copied cell still carries its old coordinates, from which a placement works out where it
    // lands.
    result[to].coordinates = to;
  }
  return result;
}

// Shapes with symmetry repeat before the fourth turn: a bar of three like cells adds one
// horizontal and one vertical entry. The unturned shape is stored as it is, so that entry shares
// its cells with the argument.
void AddNewTurns(CellArray shape, std::vector<CellArray>& variations) {
  for (int turn = 0; turn < kQuarterTurns; ++turn) {
    const auto isShape = [&](const CellArray& known) { return AreBlockDataArraysEqual(known, shape); };
    if (std::ranges::none_of(variations, isShape)) variations.push_back(shape);
    shape = RotateBlockData(shape, Rotation::CWDegrees90);
  }
}

bool EqualIgnoringCase(std::string_view x, std::string_view y) {
  // For a negative char other than EOF, toupper is undefined, hence the unsigned parameters.
  return std::ranges::equal(x, y, [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
}

}  // namespace

CellArray RotateBlockData(const CellArray& blockData, Rotation rotation) {
  const Vec2i last = blockData.size() - 1;
  const Vec2i turnedSize(blockData.size().y, blockData.size().x);
  switch (rotation) {
    case Rotation::None: return blockData.Copy();
    case Rotation::CWDegrees90:
      // In an array 3 wide and 2 high, `last` is (2, 1), so the top right cell (2, 0) moves to (1,
      // 2), the bottom right of the result.
      return Rearranged(blockData, turnedSize, [&](Vec2i at) { return Vec2i(last.y - at.y, at.x); });
    case Rotation::CCWDegrees90:
      return Rearranged(blockData, turnedSize, [&](Vec2i at) { return Vec2i(at.y, last.x - at.x); });
  }
  return blockData;
}

CellArray Flip(const CellArray& blockData, Orientation orientation) {
  const Vec2i last = blockData.size() - 1;
  switch (orientation) {
    case Orientation::Horizontal:
      return Rearranged(blockData, blockData.size(), [&](Vec2i at) { return Vec2i(last.x - at.x, at.y); });
    case Orientation::Vertical:
      return Rearranged(blockData, blockData.size(), [&](Vec2i at) { return Vec2i(at.x, last.y - at.y); });
  }
  return blockData;
}

bool IsSymetric(const CellArray& blockData, Orientation orientation) {
  // Flip is told the direction in which cells swap, this method the axis, hence the exchange. A T
  // with its bar on top passes for `Vertical` and fails for `Horizontal`.
  const Orientation across = orientation == Orientation::Horizontal ? Orientation::Vertical : Orientation::Horizontal;
  return std::ranges::equal(blockData, Flip(blockData, across), {}, &BlockData::state, &BlockData::state);
}

std::vector<CellArray> GetVariations(const CellArray& blockData) {
  std::vector<CellArray> variations;
  AddNewTurns(blockData, variations);
  AddNewTurns(Flip(blockData, Orientation::Horizontal), variations);
  return variations;
}

bool AreBlockDataArraysEqual(const CellArray& baseData, const CellArray& otherData) {
  return baseData.size() == otherData.size() && std::ranges::equal(baseData, otherData);
}

BlockPlacementData GetPlacementData(const CellArray& blockData) {
  for (const Vec2i index : blockData.IndicesByRow()) {
    // Stored coordinates rather than the index, because TargetOf subtracts the origin from stored
    // coordinates. Without an occupied cell the origin stays (0, 0).
    if (blockData[index].IsOccupied()) return {blockData, blockData[index].coordinates};
  }
  return {blockData};
}

BlockPlacementData AddGroupIdToPlacementData(BlockPlacementData placementData, int groupId) {
  for (BlockData& cell : placementData.blockData) cell.SetGroupId(groupId);
  return placementData;
}

bool CanBeOverlappedBy(const CellArray& basedata, Vec2i position, const CellArray& otherdata) {
  const BlockPlacementData other = GetPlacementData(otherdata);
  return std::ranges::all_of(otherdata, [&](const BlockData& cell) {
    const Vec2i target = other.TargetOf(cell, position);
    // The bounds check guards the lookup after it. Highlighted and disabled base cells count as
    // covered too. With origin (1, 0) and position (3, 2), the piece's cell (0, 1) is tested at
    // (2, 3).
    return !cell.IsOccupied() || (basedata.Contains(target) && basedata[target].state != BlockData::State::Empty);
  });
}

bool CanBeOverlappedBy(const CellArray& basedata, const CellArray& otherdata) {
  // Only positions that put the piece's origin on an occupied base cell are tried, so a base
  // without one gives false.
  return std::ranges::any_of(basedata, [&](const BlockData& cell) {
    return cell.IsOccupied() && CanBeOverlappedBy(basedata, cell.coordinates, otherdata);
  });
}

bool CanOverLap(const CellArray& baseData, const CellArray& otherdata) {
  return CanBeOverlappedBy(otherdata, baseData);
}

bool IsAttributePresent(const BlockData& value, std::string_view attributeName) {
  return value.profile && std::ranges::any_of(value.attributesIds(), [&](const IdentityRef& identity) {
           return EqualIgnoringCase(identity->name, attributeName);
         });
}

bool IsAttributePresent(const BlockData& value, const IdentityRef& attribute) {
  return value.profile && value.HasAttribute(attribute);
}

std::vector<Vec2i> GetEmptyPositions(const CellArray& blockData) {
  std::vector<Vec2i> positions = blockData.IndicesByColumn();
  std::erase_if(positions, [&](Vec2i index) { return blockData[index].state != BlockData::State::Empty; });
  return positions;
}

BlockDataProfileRef TryGetBaseDataProfile(std::span<const BlockData> blockData) {
  for (const BlockData& cell : blockData) {
    if (cell.profile && !cell.profile->itemProfile) return cell.profile;
  }
  return nullptr;
}

std::string PrintPattern(const CellArray& blockData) {
  std::string text;
  for (int y = 0; y < blockData.size().y; ++y) {
    for (int x = 0; x < blockData.size().x; ++x) text += blockData[{x, y}].IsOccupied() ? 'X' : 'O';
    text += '\n';
  }
  return text;
}

}  // namespace com::Vantrel::BlockDataExtensions
