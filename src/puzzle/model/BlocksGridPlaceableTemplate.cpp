/*
 * Replaces a shape's cells when its size changes; a side below 1 leaves the old array in place.
 */
#include "puzzle/model/BlocksGridPlaceableTemplate.h"

namespace com::Vantrel {

void BlocksGridPlaceableTemplate::OnValidate() {
  if (blocksData.size() != size) Reset();
}

void BlocksGridPlaceableTemplate::Reset() {
  if (size.x >= 1 && size.y >= 1) blocksData = CellArray(size);
}

}  // namespace com::Vantrel
