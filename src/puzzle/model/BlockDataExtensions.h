#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/model/BlockPlacementData.h"

/// The geometry of pieces. A turned or mirrored array is a new one, whose cells' coordinates are their new index.
namespace com::Vantrel::BlockDataExtensions {

/// `Rotation::None` gives a copy, and a value without a name the array itself.
CellArray RotateBlockData(const CellArray& blockData, Rotation rotation);
/// `Horizontal` swaps left and right. A value without a name gives the array itself.
CellArray Flip(const CellArray& blockData, Orientation orientation);
/// About an axis of that orientation, so `Horizontal` compares top with bottom. Only the states count.
bool IsSymetric(const CellArray& blockData, Orientation orientation);
/// The array's distinct turns, then those of its mirror image.
std::vector<CellArray> GetVariations(const CellArray& blockData);
bool AreBlockDataArraysEqual(const CellArray& baseData, const CellArray& otherData);

inline engine::Vec2i GetGridSize(const CellArray& blockData) { return blockData.size(); }
inline bool IsPositionValid(const CellArray& blockData, engine::Vec2i position) { return blockData.Contains(position); }

/// Shares the array. The origin is the left-most of the top-most shape cells.
BlockPlacementData GetPlacementData(const CellArray& blockData);
/// Writes into the shared array, so whoever built the placement sees the id too.
BlockPlacementData AddGroupIdToPlacementData(BlockPlacementData placementData, int groupId);

/// Whether every shape cell of the other array lands on a base cell that is not empty.
bool CanBeOverlappedBy(const CellArray& basedata, engine::Vec2i position, const CellArray& otherdata);
bool CanBeOverlappedBy(const CellArray& basedata, const CellArray& otherdata);
bool CanOverLap(const CellArray& baseData, const CellArray& otherdata);

/// False for a cell without a profile. Names are compared ignoring case.
bool IsAttributePresent(const BlockData& value, std::string_view attributeName);
bool IsAttributePresent(const BlockData& value, const IdentityRef& attribute);

/// Column by column.
std::vector<engine::Vec2i> GetEmptyPositions(const CellArray& blockData);
/// The first profile that has no item, or null.
BlockDataProfileRef TryGetBaseDataProfile(std::span<const BlockData> blockData);
std::string PrintPattern(const CellArray& blockData);

}  // namespace com::Vantrel::BlockDataExtensions
