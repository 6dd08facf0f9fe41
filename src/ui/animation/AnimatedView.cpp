/*
 * A view's phase is driven from here, while the animator's completion events end a show or a hide.
 * The host calls BeginShow, prepares its content and calls PlayShow; a finished show may go on
 * into the stay animation. Without an animator the completion methods are called directly, so the
 * phases still advance.
 */
#include "ui/animation/AnimatedView.h"

#include "engine/tween/Tweens.h"
#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {

void AnimatedView::InitializeAnimationState() {
  if (animator) {
    animator->Initialize();
    animator->events().OnInComplete.Subscribe(_host, [this] { OnShowAnimationComplete(); });
    animator->events().OnOutComplete.Subscribe(_host, [this] { OnHideAnimationComplete(); });
    engine::Tweens::AllKilled().Subscribe(_host, [this] { ResumeKilledAnimation(); });
  }
  // A view whose show has already begun keeps its object active.
  if (!isVisible()) _host.object().SetActive(false);
}

void AnimatedView::ResetAnimationState() {
  StopCurrentAnimation();
  MarkHidden();
  _host.object().SetActive(false);
  if (animator) animator->Initialize();
}

void AnimatedView::BeginShow() {
  StopCurrentAnimation();
  _phase = Phase::Showing;
  OnAnimationStart();
}

void AnimatedView::PlayShow() { animator ? animator->PlayInAnimation(true) : OnShowAnimationComplete(); }

void AnimatedView::OnShowAnimationComplete() {
  _phase = Phase::Idle;
  AfterShowAnimation();
  if (StaysAfterShow()) PlayStayAnimation();
}

void AnimatedView::PlayStayAnimation() {
  if (!IsIdle()) return;
  _phase = Phase::Staying;
  if (animator) animator->PlayStayAnimation(true);
}

void AnimatedView::StopStayAnimation() {
  if (_phase != Phase::Staying) return;
  StopCurrentAnimation();
  _phase = Phase::Idle;
}

void AnimatedView::ToggleStayAnimation() { _phase == Phase::Staying ? StopStayAnimation() : PlayStayAnimation(); }

void AnimatedView::PlayHide() {
  if (!IsIdle()) return;
  // IsIdle also holds while staying, so the endless swing has to be ended before the hide.
  StopStayAnimation();
  _phase = Phase::Hiding;
  BeforeHideAnimation();
  animator ? animator->PlayOutAnimation(true) : OnHideAnimationComplete();
}

void AnimatedView::StopCurrentAnimation() {
  if (animator) animator->StopCurrentAnimation();
}

void AnimatedView::ResumeKilledAnimation() {
  // Killed tweens leave the animator's isAnimating set, whereas a deliberate stop clears it.
  // Because it is still set, PlayInAnimation carries on from the current values instead of jumping
  // back to the start values.
  if (!animator || !animator->isAnimating()) return;
  if (_phase == Phase::Showing) animator->PlayInAnimation(true);
  if (_phase == Phase::Hiding) animator->PlayOutAnimation(true);
}

std::string AnimatedView::AnimationStatus() const {
  if (_phase == Phase::Hidden) return "Hidden";
  if (_phase == Phase::Staying) return "Playing Stay Animation";
  return _phase == Phase::Idle ? "Visible (Idle)" : "Animating";
}

}  // namespace com::Vantrel
