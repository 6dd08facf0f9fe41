#include "mechanics/manholes/ManHole.h"

#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {

void ManHole::Close() {
  _isClosed = true;
  _references.rectTransformAnimator->PlayLoopAnimation(false);
  _references.icon_hazard->SetActive(false);
  _references.dust->SetActive(true);
}

void ManHole::OnCreate() {
  _references.rectTransformAnimator->PlayLoopAnimation(true);
  _references.dust->SetActive(false);
}

}  // namespace com::Vantrel
