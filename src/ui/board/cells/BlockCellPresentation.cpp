/*
 * Keeps a layer's visibility in its canvas group's alpha alone, with no separate flag.
 */
#include "ui/board/cells/BlockCellPresentation.h"

#include "engine/canvas/CanvasGroup.h"

namespace com::Vantrel {

void BlockCellPresentation::ToggleVisbilbity(bool isVisible) { canvasGroup->alpha = isVisible ? 1 : 0; }

// Only exactly 1 counts: a layer faded to 0.5 is reported as hidden.
bool BlockCellPresentation::IsVisible() const { return canvasGroup->alpha == 1; }

bool BlockCellPresentation::ShowWhen(const Data& data, BlockData::State state) {
  ToggleVisbilbity(data.blockData.state == state);
  return IsVisible();
}

}  // namespace com::Vantrel
