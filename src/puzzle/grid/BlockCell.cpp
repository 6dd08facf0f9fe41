/*
 * Stores the whole record but hands the presentation layers only its block, not the neighbours.
 */
#include "puzzle/grid/BlockCell.h"

#include "ui/board/cells/BlockCellPresentation.h"

namespace com::Vantrel {

void BlockCell::SetData(Data data) {
  _state.data = std::move(data);
  for (const auto& layer : _references.presentations) layer->SetData({_state.data.blockData});
}

}  // namespace com::Vantrel
