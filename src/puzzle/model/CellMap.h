#pragma once

#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "puzzle/model/BlockData.h"

namespace com::Vantrel {

/// Cells by position, in the order they were added. A board's go row by row from the top, left to right.
using CellMap = tsl::ordered_map<engine::Vec2i, BlockData, std::hash<engine::Vec2i>, std::equal_to<engine::Vec2i>,
                                 std::allocator<std::pair<engine::Vec2i, BlockData>>,
                                 std::vector<std::pair<engine::Vec2i, BlockData>>>;

}  // namespace com::Vantrel
