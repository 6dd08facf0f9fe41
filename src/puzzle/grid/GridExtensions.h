#pragma once

#include <tsl/ordered_map.h>

#include "core/Engine.h"

namespace com::Vantrel {

class BlockCell;

/// By coordinates, in the order in which they were made.
using CellViews = tsl::ordered_map<Vec2i, Handle<BlockCell>>;

namespace GridExtensions {

/// Shows a blank view for each cell of the size, row by row. Only those that are missing are made.
void PopulateGrid(CellViews& views, const Template& cellPrefab, engine::GridLayout& group, Vec2i size);
/// Hides the views and keeps them for the next grid.
void DisposeGrid(const CellViews& views);

}  // namespace GridExtensions
}  // namespace com::Vantrel
