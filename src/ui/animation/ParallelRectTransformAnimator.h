#pragma once

#include <vector>

#include "core/Engine.h"
#include "level/IGameplayComponent.h"

namespace com::Vantrel {

class RectTransformAnimator;

/// Plays several animators together and tells when the last of them has finished.
class ParallelRectTransformAnimator final : public Component, public IGameplayComponent {
 public:
  struct References {
    std::vector<Handle<RectTransformAnimator>> animators;
  };

  struct Events {
    Event<> OnInAnimationCompleted;
    Event<> OnOutAnimationCompleted;
  };

  References& references() { return _references; }
  const Events& events() const { return _events; }

  /// Drops the subscribers of both events.
  void Reset() override;
  /// Puts every animator at its start values and plays them in.
  void Setup() override;

  void StartInAnimations();
  void StartOutAnimations();
  void StopAllAnimations();
  float GetMaxInAnimationDuration() const;
  float GetMaxOutAnimationDuration() const;

 private:
  struct State {
    int pendingInAnimations = 0;
    int pendingOutAnimations = 0;
  };

  void FollowAnimators();
  void OnChildInComplete();
  void OnChildOutComplete();

  References _references;
  State _state;
  Events _events;
};

}  // namespace com::Vantrel
