#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class RectTransformAnimator;

/// Plays an animator by itself when its object is created. Add it after the animator.
class AutoRectTransformAnimator final : public Component {
 public:
  enum class AutoPlayMode { In, InOut, Stay };

  struct Config {
    bool playOnAwake = false;
    float autoPlayDelay = 0;
    AutoPlayMode autoPlayMode = AutoPlayMode::In;
  };

  struct References {
    Handle<RectTransformAnimator> animator;  ///< the object's own unless set
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  void PlayIn();
  void PlayOut();
  void PlayStay();
  void PlayInOut();
  void PlayInThenStay();
  void StopAnimation();
  /// Without an animator, takes the object's own or adds one.
  void AutoSetup();

 private:
  void OnCreate() override;

  engine::Routine PlayAfterDelay();
  void Play();
  void StayOnceIn();

  Config _config;
  References _references;
};

}  // namespace com::Vantrel
