/*
 * In, out and stay animations are built here as tween sequences over position, scale, rotation and
 * alpha, each of which can be switched off. Every run begins in BeginRun, which replaces the
 * sequence before it, so at most one is held at a time. The isAnimating flag is kept apart from
 * the sequence: a stay animation goes on swinging after the flag has been cleared. Init has to
 * record the original values before the start values overwrite them.
 */
#include "ui/animation/RectTransformAnimator.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tweens.h"

namespace com::Vantrel {
namespace {

namespace Tweens = engine::Tweens;

engine::Tween Eased(engine::Tween tween, const BaseAnimation& step) {
  // The plain ease is set first, so a custom curve simply replaces it.
  tween.SetEase(step.easeType);
  return step.useCustomCurve ? tween.SetEase(step.curve) : tween;
}

// Adding a flag that is already there changes nothing. For Position and Scale, 3, asking for Scale
// gives 3 | 2 = 3 and is true, while Rotation gives 3 | 4 = 7 and is false.
bool Includes(ResetOptions options, ResetOptions option) { return (options | option) == options; }

}  // namespace

void RectTransformAnimator::Init() {
  StoreOriginalValues();
  ApplyStartValues();
}

void RectTransformAnimator::OnDestroy() {
  StopCurrentAnimation();
  // Subscribers are dropped along with the run, so nothing is raised to them afterwards.
  _events = {};
}

void RectTransformAnimator::StoreOriginalValues() {
  const auto& [target, group] = _references;
  if (!target) return;
  _state.originalPosition = target->position();
  _state.originalScale = target->localScale();
  _state.originalRotation = target->angle();
  _state.originalAnchoredPosition = target->anchoredPosition();
  // The canvas group is optional; without one the stored alpha keeps its earlier value.
  if (group) _state.originalAlpha = group->alpha;
}

// Channels that are switched off keep whatever the target has now.
void RectTransformAnimator::ApplyStartValues() {
  const auto& [target, group] = _references;
  if (!target) return;
  if (_config.positionAnimationEnabled) target->SetPosition({_config.startPosition, 0});
  if (_config.scaleAnimationEnabled) target->SetLocalScale(_config.startScale);
  if (_config.rotationAnimationEnabled) target->SetAngle(_config.startRotation);
  if (_config.fadeAnimationEnabled && group) group->alpha = _config.startAlpha;
}

// The reverse of ApplyStartValues: the present look of the enabled channels becomes the place
// where later in animations begin.
void RectTransformAnimator::UseCurrentAsStartValues() {
  const auto& [target, group] = _references;
  if (!target) return;
  if (_config.positionAnimationEnabled) _config.startPosition = target->position();
  if (_config.scaleAnimationEnabled) _config.startScale = target->localScale();
  if (_config.rotationAnimationEnabled) _config.startRotation = target->angle();
  if (_config.fadeAnimationEnabled && group) _config.startAlpha = group->alpha;
}

void RectTransformAnimator::ResetToOriginalValues(ResetOptions options) {
  const auto& [target, group] = _references;
  if (!target) return;
  if (Includes(options, ResetOptions::Position)) target->SetPosition({_state.originalPosition, 0});
  if (Includes(options, ResetOptions::Scale)) target->SetLocalScale(_state.originalScale);
  if (Includes(options, ResetOptions::Rotation)) target->SetAngle(_state.originalRotation);
  // Written after the world position, so the anchored position has the last word when All is
  // given.
  if (Includes(options, ResetOptions::AnchoredPosition)) target->SetAnchoredPosition(_state.originalAnchoredPosition);
  if (Includes(options, ResetOptions::Alpha) && group) group->alpha = _state.originalAlpha;
}

void RectTransformAnimator::PlayInAnimation(bool overrideCurrent) {
  if (isAnimating() && !overrideCurrent) return;
  // Only a run from rest jumps to the start values; one that overrides another continues from
  // where the target is. The check has to come before BeginRun, which sets the flag.
  if (!isAnimating()) ApplyStartValues();
  engine::Sequence& sequence = BeginRun();
  AppendInSteps(sequence);
  sequence.OnComplete(*this, [this] { EndRun(_events.OnInComplete); });
}

// No start values are applied, so the target leaves from wherever it is.
void RectTransformAnimator::PlayOutAnimation(bool overrideCurrent) {
  if (isAnimating() && !overrideCurrent) return;
  engine::Sequence& sequence = BeginRun();
  AppendTogether(sequence, OutSteps());
  sequence.OnComplete(*this, [this] { EndRun(_events.OnOutComplete); });
}

void RectTransformAnimator::PlayInOutAnimation(bool overrideCurrent) {
  if (isAnimating() && !overrideCurrent) return;
  engine::Sequence& sequence = BeginRun();
  AppendInSteps(sequence);
  // Raised directly and not through EndRun, because the run is only halfway and must keep counting
  // as animating until the out steps are over.
  sequence.AppendCallback(*this, [this] { _events.OnInComplete.Raise(); });
  AppendTogether(sequence, OutSteps());
  sequence.OnComplete(*this, [this] { EndRun(_events.OnOutComplete); });
}

void RectTransformAnimator::PlayStayAnimation(bool overrideCurrent) {
  if (isAnimating() && !overrideCurrent) return;
  BeginSwinging().OnStepComplete(*this, [this] {
    // The first swing ends the run for the outside and raises the event. Later swings find the
    // flag cleared and stay silent, while the sequence goes on.
    if (isAnimating()) EndRun(_events.OnStayComplete);
  });
}

// Unlike PlayStayAnimation, this keeps isAnimating set and raises OnStayComplete after every swing
// until it is stopped. A request to loop during another run is ignored.
void RectTransformAnimator::PlayLoopAnimation(bool shouldLoop) {
  if (!shouldLoop) {
    StopCurrentAnimation();
  } else if (!isAnimating()) {
    BeginSwinging().OnStepComplete(*this, [this] { _events.OnStayComplete.Raise(); });
  }
}

void RectTransformAnimator::StopCurrentAnimation() {
  // The sequence is killed even when isAnimating is false, since a stay animation may still be
  // swinging.
  _state.currentSequence.Kill();
  _state.isAnimating = false;
}

float RectTransformAnimator::GetInAnimationDuration() const {
  // The steps run side by side, so the longest decides: a delay of 0.2 with steps of 0.5 and 0.3
  // gives 0.7.
  return _config.inAnimationDelay + LongestDuration(InSteps());
}

float RectTransformAnimator::GetOutAnimationDuration() const { return LongestDuration(OutSteps()); }

RectTransformAnimator::Steps RectTransformAnimator::InSteps() const {
  return {_config.inPositionAnimation, _config.inScaleAnimation, _config.inRotationAnimation, _config.inFadeAnimation};
}

RectTransformAnimator::Steps RectTransformAnimator::OutSteps() const {
  return {_config.outPositionAnimation, _config.outScaleAnimation, _config.outRotationAnimation,
          _config.outFadeAnimation};
}

RectTransformAnimator::Steps RectTransformAnimator::StaySteps() const {
  Steps steps{_config.stayPositionAnimation, _config.stayScaleAnimation, _config.stayRotationAnimation,
              _config.stayFadeAnimation};
  // The offsets go onto copies, so repeated stay animations do not drift away from the configured
  // targets.
  steps.position.targetPosition += _config.stayPositionAnimation.loopOffset;
  steps.scale.targetScale += _config.stayScaleAnimation.loopOffset;
  steps.rotation.targetRotation += _config.stayRotationAnimation.loopOffset;
  // Alpha is held between 0 and 1: a target of 0.9 with an offset of 0.2 ends at 1.
  steps.fade.targetAlpha = engine::Clamp01(steps.fade.targetAlpha + _config.stayFadeAnimation.loopOffset);
  return steps;
}

float RectTransformAnimator::LongestDuration(const Steps& steps) const {
  // A disabled channel counts as 0, whatever duration it is configured with.
  return std::max({0.0f, _config.positionAnimationEnabled ? steps.position.duration : 0,
                   _config.scaleAnimationEnabled ? steps.scale.duration : 0,
                   _config.rotationAnimationEnabled ? steps.rotation.duration : 0,
                   _config.fadeAnimationEnabled ? steps.fade.duration : 0});
}

engine::Sequence& RectTransformAnimator::BeginRun() {
  StopCurrentAnimation();
  _state.isAnimating = true;
  // Handlers see isAnimating already set, and they run before the new sequence is made.
  _events.OnAnimationStart.Raise();
  return _state.currentSequence = Tweens::MakeSequence(*this);
}

engine::Sequence& RectTransformAnimator::BeginSwinging() {
  engine::Sequence& sequence = BeginRun();
  AppendTogether(sequence, StaySteps());
  // Yoyo plays every second loop backwards, so the target swings out and back without a jump.
  sequence.SetLoops(engine::kForever, engine::LoopMode::Yoyo);
  return sequence;
}

void RectTransformAnimator::AppendInSteps(engine::Sequence& sequence) {
  if (_config.inAnimationDelay > 0) sequence.AppendInterval(_config.inAnimationDelay);
  AppendTogether(sequence, InSteps());
}

void RectTransformAnimator::AppendTogether(engine::Sequence& sequence, const Steps& steps) {
  // Join lines a tween up with the last item appended. The empty interval gives the steps a
  // starting point of their own; without it they would run during the delay.
  sequence.AppendInterval(0);
  for (const engine::Tween& tween : MakeTweens(steps)) sequence.Join(tween);
}

std::vector<engine::Tween> RectTransformAnimator::MakeTweens(const Steps& steps) {
  const auto& [target, group] = _references;
  const auto& [position, scale, rotation, fade] = steps;
  std::vector<engine::Tween> tweens;
  if (_config.positionAnimationEnabled && target) {
    tweens.push_back(Eased(Tweens::Move(*target, {position.targetPosition, 0}, position.duration), position));
  }
  if (_config.scaleAnimationEnabled && target) {
    tweens.push_back(Eased(Tweens::Scale(*target, scale.targetScale, scale.duration), scale));
  }
  if (_config.rotationAnimationEnabled && target) {
    tweens.push_back(Eased(Tweens::Turn(*target, rotation.targetRotation, rotation.duration), rotation));
  }
  // Fading needs only the canvas group, so it works without a target.
  if (_config.fadeAnimationEnabled && group) {
    tweens.push_back(Eased(Tweens::Fade(*group, fade.targetAlpha, fade.duration), fade));
  }
  return tweens;
}

void RectTransformAnimator::EndRun(Event<>& completed) {
  // Cleared before the event, because a handler may start the next run at once. In the other order
  // that run's flag would be wiped out.
  _state.isAnimating = false;
  completed.Raise();
}

}  // namespace com::Vantrel
