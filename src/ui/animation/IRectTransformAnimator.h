#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

enum class ResetOptions { None = 0, Position = 1, Scale = 2, Rotation = 4, AnchoredPosition = 8, Alpha = 16, All = 31 };

constexpr ResetOptions operator|(ResetOptions x, ResetOptions y) {
  return static_cast<ResetOptions>(static_cast<int>(x) | static_cast<int>(y));
}

class IRectTransformAnimator {
 public:
  /// A run that is stopped or replaced raises nothing more.
  struct Events {
    Event<> OnAnimationStart;
    Event<> OnInComplete;
    Event<> OnStayComplete;
    Event<> OnOutComplete;
  };

  virtual const Events& events() const = 0;

  /// Applies the start values.
  virtual void Initialize() = 0;

  /// While a run is under way, these four do nothing unless `overrideCurrent` is set.
  virtual void PlayInAnimation(bool overrideCurrent) = 0;
  virtual void PlayOutAnimation(bool overrideCurrent) = 0;
  /// Swings without end, but counts as animating only until the first swing is over.
  virtual void PlayStayAnimation(bool overrideCurrent) = 0;
  virtual void PlayInOutAnimation(bool overrideCurrent) = 0;

  virtual void ResetToOriginalValues(ResetOptions options) = 0;
  virtual void StopCurrentAnimation() = 0;
  virtual float GetInAnimationDuration() const = 0;
  virtual float GetOutAnimationDuration() const = 0;
  virtual bool isAnimating() const = 0;

 protected:
  ~IRectTransformAnimator() = default;
};

}  // namespace com::Vantrel
