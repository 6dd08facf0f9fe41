/*
 * Builds a piece from its template by flipping, then turning clockwise, and picks the origin last,
 * from the final layout.
 */
#include "puzzle/model/BlocksGridPlaceableTemplateModifier.h"

#include "puzzle/model/BlockDataExtensions.h"

namespace com::Vantrel {

BlockPlacementData BlocksGridPlaceableTemplateModifier::GetBlockPlacementData() const {
  // Without the copy, an unflipped and unturned piece would share the template's cells, and group
  // ids would be written into them.
  CellArray cells = shapeTemplate->blocksData.Copy();
  if (isFlipped) cells = BlockDataExtensions::Flip(cells, orientation);
  for (int turn = 0; turn < RotationCW; ++turn) {
    cells = BlockDataExtensions::RotateBlockData(cells, Rotation::CWDegrees90);
  }
  return BlockDataExtensions::GetPlacementData(cells);
}

void BlocksGridPlaceableTemplateModifier::SetWorldPos() { worldPosition = boxPrefab->transform().localPosition(); }

}  // namespace com::Vantrel
