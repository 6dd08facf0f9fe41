#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/animation/AnimationSteps.h"
#include "ui/animation/IRectTransformAnimator.h"

namespace com::Vantrel {

/// Moves, scales, turns and fades one element in, out, or to and fro. From its creation until its first run the
/// element sits at the start values of the enabled channels.
class RectTransformAnimator final : public Component, public IRectTransformAnimator {
 public:
  struct Config {
    float inAnimationDelay = 0;

    bool positionAnimationEnabled = false;
    Vec2 startPosition{0};
    PositionAnimation inPositionAnimation = {};
    StayPositionAnimation stayPositionAnimation = {};
    PositionAnimation outPositionAnimation = {};

    bool scaleAnimationEnabled = false;
    Vec3 startScale{0};
    ScaleAnimation inScaleAnimation = {};
    StayScaleAnimation stayScaleAnimation = {};
    ScaleAnimation outScaleAnimation = {};

    bool rotationAnimationEnabled = false;
    float startRotation = 0;
    RotationAnimation inRotationAnimation = {};
    StayRotationAnimation stayRotationAnimation = {};
    RotationAnimation outRotationAnimation = {};

    bool fadeAnimationEnabled = false;
    float startAlpha = 0;
    FadeAnimation inFadeAnimation = {};
    StayFadeAnimation stayFadeAnimation = {};
    FadeAnimation outFadeAnimation = {};
  };

  struct References {
    Handle<Transform> targetRectTransform;
    Handle<engine::CanvasGroup> targetCanvasGroup;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const Events& events() const override { return _events; }

  /// Remembers the element's values as its original ones, then applies the start values.
  void Init();
  void Initialize() override { ApplyStartValues(); }
  void UpdateOriginalValues() { StoreOriginalValues(); }
  void UseCurrentAsStartValues();
  void ResetToOriginalValues(ResetOptions options) override;

  void PlayInAnimation(bool overrideCurrent) override;
  void PlayOutAnimation(bool overrideCurrent) override;
  void PlayStayAnimation(bool overrideCurrent) override;
  void PlayInOutAnimation(bool overrideCurrent) override;
  /// The stay steps, with `OnStayComplete` after every swing. False stops whatever runs.
  void PlayLoopAnimation(bool shouldLoop);
  void StopCurrentAnimation() override;

  float GetInAnimationDuration() const override;
  float GetOutAnimationDuration() const override;
  bool isAnimating() const override { return _state.isAnimating; }

 private:
  struct State {
    bool isAnimating = false;
    engine::Sequence currentSequence;
    Vec2 originalPosition{0};
    Vec3 originalScale{1};
    float originalRotation = 0;
    Vec2 originalAnchoredPosition{0};
    float originalAlpha = 1;
  };

  /// One step for each channel.
  struct Steps {
    PositionAnimation position;
    ScaleAnimation scale;
    RotationAnimation rotation;
    FadeAnimation fade;
  };

  void OnCreate() override { Init(); }
  void OnDestroy() override;

  void StoreOriginalValues();
  void ApplyStartValues();
  Steps InSteps() const;
  Steps OutSteps() const;
  Steps StaySteps() const;
  float LongestDuration(const Steps& steps) const;

  engine::Sequence& BeginRun();
  engine::Sequence& BeginSwinging();
  void AppendInSteps(engine::Sequence& sequence);
  void AppendTogether(engine::Sequence& sequence, const Steps& steps);
  std::vector<engine::Tween> MakeTweens(const Steps& steps);
  void EndRun(Event<>& completed);

  Config _config;
  References _references;
  State _state;
  Events _events;
};

}  // namespace com::Vantrel
