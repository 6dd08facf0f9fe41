/*
 * Calls are passed on to a RectTransformAnimator, and one of them can be made automatically at
 * creation, after an optional delay. Every play request overrides the run under way. Playing in
 * and then staying is chained through the animator's OnInComplete event.
 */
#include "ui/animation/AutoRectTransformAnimator.h"

#include "core/CustomDebug.h"
#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {

void AutoRectTransformAnimator::OnCreate() {
  if (!_references.animator) _references.animator = object().Find<RectTransformAnimator>();
  // Creation only reports a missing animator; AutoSetup is what adds one.
  if (!_references.animator) {
    CustomDebug::LogError("[AutoRectTransformAnimator] No RectTransformAnimator found on " + object().name());
  } else if (_config.playOnAwake) {
    StartRoutine(PlayAfterDelay());
  }
}

engine::Routine AutoRectTransformAnimator::PlayAfterDelay() {
  if (_config.autoPlayDelay > 0) co_await engine::Wait(_config.autoPlayDelay);
  Play();
}

void AutoRectTransformAnimator::Play() {
  switch (_config.autoPlayMode) {
    case AutoPlayMode::In: return PlayIn();
    case AutoPlayMode::InOut: return PlayInOut();
    case AutoPlayMode::Stay: return PlayInThenStay();
  }
}

void AutoRectTransformAnimator::PlayIn() {
  if (_references.animator) _references.animator->PlayInAnimation(true);
}

void AutoRectTransformAnimator::PlayOut() {
  if (_references.animator) _references.animator->PlayOutAnimation(true);
}

void AutoRectTransformAnimator::PlayStay() {
  if (_references.animator) _references.animator->PlayStayAnimation(true);
}

void AutoRectTransformAnimator::PlayInOut() {
  if (_references.animator) _references.animator->PlayInOutAnimation(true);
}

void AutoRectTransformAnimator::PlayInThenStay() {
  if (!_references.animator) return;
  const Event<>& onInComplete = _references.animator->events().OnInComplete;
  // Dropping an earlier subscription keeps a repeated call from starting the stay animation twice.
  onInComplete.Unsubscribe(*this);
  onInComplete.Subscribe(*this, &AutoRectTransformAnimator::StayOnceIn);
  PlayIn();
}

void AutoRectTransformAnimator::StayOnceIn() {
  // The subscription serves one run only. Left in place, it would also answer the OnInComplete
  // that an in-out run raises halfway, and the stay animation would replace the out part.
  _references.animator->events().OnInComplete.Unsubscribe(*this);
  PlayStay();
}

void AutoRectTransformAnimator::StopAnimation() {
  if (_references.animator) _references.animator->StopCurrentAnimation();
}

void AutoRectTransformAnimator::AutoSetup() {
  // An animator already on the object is preferred, so a second one is not added.
  if (!_references.animator) _references.animator = object().Find<RectTransformAnimator>();
  if (_references.animator) return;
  _references.animator = object().Add<RectTransformAnimator>();
  CustomDebug::Log("[AutoRectTransformAnimator] Added RectTransformAnimator to " + object().name());
}

}  // namespace com::Vantrel
