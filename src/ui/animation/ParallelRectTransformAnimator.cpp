/*
 * Several animators are started in the same call, and their completions are counted down to a
 * single event for the group. Setup initializes the animators, subscribes to them and plays them
 * in; in and out runs have separate counters. The entries in the list must be set, since they are
 * used without a check.
 */
#include "ui/animation/ParallelRectTransformAnimator.h"

#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {

void ParallelRectTransformAnimator::Reset() {
  _state = {};
  _events = {};
  // Only this component's own events were cleared, so the animators are followed again for later
  // runs.
  FollowAnimators();
}

void ParallelRectTransformAnimator::Setup() {
  for (const auto& animator : _references.animators) animator->Initialize();
  FollowAnimators();
  StartInAnimations();
}

void ParallelRectTransformAnimator::StartInAnimations() {
  // The count must stand before the first animator plays, because each completion lowers it.
  _state.pendingInAnimations = static_cast<int>(_references.animators.size());
  // With no animators nothing would ever count down, so the group is complete at once.
  if (_references.animators.empty()) _events.OnInAnimationCompleted.Raise();
  for (const auto& animator : _references.animators) animator->PlayInAnimation(true);
}

void ParallelRectTransformAnimator::StartOutAnimations() {
  _state.pendingOutAnimations = static_cast<int>(_references.animators.size());
  if (_references.animators.empty()) _events.OnOutAnimationCompleted.Raise();
  for (const auto& animator : _references.animators) animator->PlayOutAnimation(true);
}

void ParallelRectTransformAnimator::StopAllAnimations() {
  for (const auto& animator : _references.animators) animator->StopCurrentAnimation();
  // Stopped animators raise no completion, so the counters are cleared here.
  _state = {};
}

float ParallelRectTransformAnimator::GetMaxInAnimationDuration() const {
  float longest = 0;
  for (const auto& animator : _references.animators) longest = std::max(longest, animator->GetInAnimationDuration());
  return longest;
}

float ParallelRectTransformAnimator::GetMaxOutAnimationDuration() const {
  float longest = 0;
  for (const auto& animator : _references.animators) longest = std::max(longest, animator->GetOutAnimationDuration());
  return longest;
}

void ParallelRectTransformAnimator::FollowAnimators() {
  for (const auto& animator : _references.animators) {
    const auto& events = animator->events();
    // Setup may follow Reset, and a double subscription would count each completion twice: with
    // two animators, the first to finish would take the counter from 2 to 0 and end the group
    // early.
    events.OnInComplete.Unsubscribe(*this);
    events.OnOutComplete.Unsubscribe(*this);
    events.OnInComplete.Subscribe(*this, &ParallelRectTransformAnimator::OnChildInComplete);
    events.OnOutComplete.Subscribe(*this, &ParallelRectTransformAnimator::OnChildOutComplete);
  }
}

void ParallelRectTransformAnimator::OnChildInComplete() {
  // With three animators the counter goes 2, 1, 0, and the event is raised on the third
  // completion.
  if (--_state.pendingInAnimations <= 0) _events.OnInAnimationCompleted.Raise();
}

void ParallelRectTransformAnimator::OnChildOutComplete() {
  if (--_state.pendingOutAnimations <= 0) _events.OnOutAnimationCompleted.Raise();
}

}  // namespace com::Vantrel
