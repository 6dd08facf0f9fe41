/*
 * Colours the floor of a cell by its place and hides it in holes.
 */
#include "ui/board/cells/OpenCellLayers.h"

#include "engine/canvas/Image.h"

namespace com::Vantrel {

void BlockCellPresentationEmpty::SetData(const Data& data) {
  const BlockData& cell = data.blockData;
  ToggleVisbilbity(cell.state != BlockData::State::Disabled);
  // Cell (2, 3) sums to 5 and is odd; comparing with 0 also catches a remainder of -1.
  const bool isOdd = (cell.coordinates.x + cell.coordinates.y) % 2 != 0;
  _references.image->color = isOdd ? _config.oddColor : _config.evenColor;
}

}  // namespace com::Vantrel
