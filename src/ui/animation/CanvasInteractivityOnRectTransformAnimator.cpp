/*
 * A canvas group loses its input when the animator starts a run and gets it back when a phase
 * completes, through subscriptions held only while this component is enabled.
 */
#include "ui/animation/CanvasInteractivityOnRectTransformAnimator.h"

#include "engine/canvas/CanvasGroup.h"
#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {

void CanvasInteractivityOnRectTransformAnimator::OnEnable() {
  if (!_references.rectTransformAnimator) return;
  const auto& events = _references.rectTransformAnimator->events();
  events.OnAnimationStart.Subscribe(*this, [this] { SetInteractive(false); });
  // A stay animation swings without end, but OnStayComplete comes after its first swing, so input
  // returns then.
  for (const Event<>* phaseEnd : {&events.OnInComplete, &events.OnOutComplete, &events.OnStayComplete}) {
    phaseEnd->Subscribe(*this, [this] { SetInteractive(true); });
  }
}

void CanvasInteractivityOnRectTransformAnimator::OnDisable() {
  if (!_references.rectTransformAnimator) return;
  // The names bind in the order in which Events declares its members.
  const auto& [start, in, stay, out] = _references.rectTransformAnimator->events();
  for (const Event<>* event : {&start, &in, &stay, &out}) event->Unsubscribe(*this);
}

void CanvasInteractivityOnRectTransformAnimator::SetInteractive(bool interactive) const {
  if (!_references.canvasGroup) return;
  _references.canvasGroup->interactable = interactive;
  _references.canvasGroup->blocksPointer = interactive;
}

}  // namespace com::Vantrel
