#pragma once

#include "mechanics/boxes/BlocksGridSpecialBlock.h"
#include "puzzle/model/CellArray.h"

namespace com::Vantrel {

class Assets;

/// The size of the picture of a box that has so many columns and rows.
Vec2 BoxPictureSize(Vec2i cells);

/// What stands on the board for a piece of that shape.
Template BoxOverlay(const Assets& assets, const std::string& name, const CellArray& shape, BlockType type);

}  // namespace com::Vantrel
