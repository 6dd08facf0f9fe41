#pragma once

#include <string>

#include "core/Engine.h"

namespace com::Vantrel {

class RectTransformAnimator;

/// What animated screens and popups share: a component's object goes from hidden through showing, staying and hiding
/// back to hidden. Without an animator it shows and hides at once, with the same hooks in the same order.
class AnimatedView {
 public:
  Handle<RectTransformAnimator> animator;
  bool playStayAnimationAfterShow = true;

  bool isVisible() const { return _phase != Phase::Hidden; }
  /// Whether it is showing or hiding.
  bool isAnimating() const { return _phase == Phase::Showing || _phase == Phase::Hiding; }
  bool isPlayingStayAnimation() const { return _phase == Phase::Staying; }
  bool IsIdle() const { return isVisible() && !isAnimating(); }
  virtual std::string AnimationStatus() const;

  void PlayStayAnimation();
  void StopStayAnimation();
  void ToggleStayAnimation();
  void StopCurrentAnimation();
  /// Hidden at once, without any hook.
  virtual void ResetAnimationState();

 protected:
  explicit AnimatedView(Component& host) : _host(host) {}
  ~AnimatedView() = default;

  virtual void AfterShowAnimation() {}
  virtual void BeforeHideAnimation() {}
  virtual void AfterHideAnimation() {}

  void OnAnimationStart() { _host.object().SetActive(true); }

  /// For the host's creation: starts out hidden, and follows the animator from now on.
  void InitializeAnimationState();

  /// A show is these two, with the host's preparation in between.
  void BeginShow();
  void PlayShow();
  /// Does nothing unless the view is idle.
  void PlayHide();
  void MarkHidden() { _phase = Phase::Hidden; }

  virtual void OnShowAnimationComplete();
  /// Whether a show that has ended goes on into the stay phase.
  virtual bool StaysAfterShow() const { return playStayAnimationAfterShow; }
  virtual void OnHideAnimationComplete() = 0;

 private:
  enum class Phase { Hidden, Showing, Idle, Staying, Hiding };

  /// A fly-out ends by killing every tween, which must not strand a show or a hide.
  void ResumeKilledAnimation();

  Component& _host;
  Phase _phase = Phase::Hidden;
};

}  // namespace com::Vantrel
