#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

/// Keeps its object's canvas group from responding for a while each time it is enabled.
class DelayedCanvasInteractable final : public Component {
 public:
  explicit DelayedCanvasInteractable(float delay = 1) : _delay(delay) {}

 private:
  void OnEnable() override { _interactionRoutine = StartRoutine(UnlockAfterDelay()); }
  void OnDisable() override { _interactionRoutine.Stop(); }

  engine::Routine UnlockAfterDelay();

  float _delay;
  engine::RoutineHandle _interactionRoutine;
};

}  // namespace com::Vantrel
