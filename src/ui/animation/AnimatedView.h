#pragma once

#include <string>

#include "core/Engine.h"

namespace com::Vantrel {

class RectTransformAnimator;

/// What animated screens and popups share: a component's object goes from hidden through showing, staying and hiding
/// back to hidden. Without an animator it shows and hides at once, with the same hooks in the same order.
class AnimatedView {
 public:
  struct AnimationState {
    bool isVisible = false;
    bool isAnimating = false;  ///< showing or hiding
    bool isPlayingStayAnimation = false;
  };

  Handle<RectTransformAnimator> animator;
  bool playStayAnimationAfterShow = true;

  const AnimationState& animationState() const { return _animationState; }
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

  /// For the host's creation: starts out hidden, and follows the animator from now on.
  void InitializeAnimationState();
  /// Visible, and neither showing nor hiding.
  bool IsIdle() const { return _animationState.isVisible && !_animationState.isAnimating; }

  /// A show is these two, with the host's preparation in between.
  void BeginShow();
  void PlayShow();
  /// Does nothing unless the view is idle.
  void PlayHide();
  void MarkHidden() { _animationState = {}; }

  virtual void OnShowAnimationComplete();
  virtual void OnHideAnimationComplete() = 0;

 private:
  Component& _host;
  AnimationState _animationState;
};

}  // namespace com::Vantrel
