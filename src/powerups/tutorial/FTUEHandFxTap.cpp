/*
 * Shows or hides a tapping hand when a bus message carries the same identity as the hand. It
 * listens only between enabling and disabling, and starts each such period hidden.
 */
#include "powerups/tutorial/FTUEHandFxTap.h"

#include "engine/canvas/CanvasGroup.h"
#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {

// Leaves the handlers registered, so a later show message can bring the hand back.
void FTUEHandFxTap::Hide() {
  _references.canvasGroup->alpha = 0;
  _references.handAnimator->StopCurrentAnimation();
}

void FTUEHandFxTap::HandleMessage(const FTUEHandFxTapShowMessage& message) {
  if (message.identity != identity) return;
  _references.canvasGroup->alpha = 1;
  _references.handAnimator->Initialize();
  _references.handAnimator->PlayStayAnimation(true);
}

void FTUEHandFxTap::HandleMessage(const FTUEHandFxTapHideMessage& message) {
  // A message for another power-up must not stop this hand.
  if (message.identity == identity) Hide();
}

void FTUEHandFxTap::OnEnable() {
  Bus().RegisterHandler<FTUEHandFxTapShowMessage>(*this);
  Bus().RegisterHandler<FTUEHandFxTapHideMessage>(*this);
  Hide();
}

void FTUEHandFxTap::OnDisable() {
  Bus().UnregisterHandler<FTUEHandFxTapShowMessage>(*this);
  Bus().UnregisterHandler<FTUEHandFxTapHideMessage>(*this);
}

}  // namespace com::Vantrel
