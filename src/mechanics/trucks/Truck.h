/*
 * Plays the same engine start for arrival and departure, and hides its visual effect again on
 * Reset.
 */
#pragma once

#include "core/Engine.h"
#include "mechanics/trucks/ITruck.h"

namespace com::Vantrel {

class Truck final : public Component, public ITruck {
 public:
  static constexpr std::string_view kIgnitionTrigger = "Ignition";

  struct References {
    Handle<engine::AnimationStates> animator;
    Handle<SceneObject> arrivalVFX;
  };

  References& references() { return _references; }

  void PlayArrivalEffects() override { StartEngine(); }
  void PlayDepartureEffects() override { StartEngine(); }
  // Only the effect object is switched off; the animator is left as it is.
  void Reset() override { _references.arrivalVFX->SetActive(false); }

 private:
  void StartEngine();

  References _references;
};

}  // namespace com::Vantrel
