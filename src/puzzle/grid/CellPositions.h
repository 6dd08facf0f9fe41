#pragma once

#include <optional>

#include "core/Engine.h"
#include "puzzle/grid/GridExtensions.h"
#include "puzzle/model/BlockData.h"

namespace com::Vantrel {

class BlockGridController;
class BlocksGridLayout;

// Between cell coordinates and the places of the cell views.
namespace BlockDataExtensions {

/// The record of the active view under the point.
std::optional<BlockData> TryGetBlockDataFromPosition(const CellViews& cells, Vec2 screenPosition);

/// (-1, -1, -1) when there is no such view.
Vec3 GetLocalPositionForCoordinate(const BlocksGridLayout& blocksGridLayout, Vec2i coordinates);

/// The world position of a point that may lie between cells. Negative infinity when there is no view to measure from.
Vec3 GetPositionForCoordinate(const BlocksGridLayout& blocksGridLayout, Vec2 coordinates);
Vec3 GetPositionForCoordinate(const BlockGridController& controller, Vec2 coordinates);

}  // namespace BlockDataExtensions
}  // namespace com::Vantrel
