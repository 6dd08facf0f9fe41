/*
 * Switches a hole from its looping animation to its closed look, with the hazard icon hidden and
 * the dust shown.
 */
#include "mechanics/manholes/ManHole.h"

#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {

void ManHole::Close() {
  _state.IsClosed = true;
  _references.rectTransformAnimator->PlayLoopAnimation(false);
  _references.icon_hazard->SetActive(false);
  _references.dust->SetActive(true);
}

void ManHole::Init() {
  _references.rectTransformAnimator->PlayLoopAnimation(true);
  _references.dust->SetActive(false);
}

}  // namespace com::Vantrel
