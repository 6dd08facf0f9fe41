/*
 * Turns the pressed state into the alpha of a canvas group, at once without smoothing or over the
 * following updates with it.
 */
#include "ui/widgets/CanvasGroupPressController.h"

#include "core/CustomDebug.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/system/Time.h"

namespace com::Vantrel {
namespace {

constexpr float kSlowestSmoothing = 0.1f;

}  // namespace

void CanvasGroupPressController::SetSmoothingSpeed(float speed) {
  _smoothingSpeed = std::max(speed, kSlowestSmoothing);
}

void CanvasGroupPressController::OnCreate() {
  auto& group = _references.targetCanvasGroup;
  if (!group) group = object().Find<engine::CanvasGroup>();
  if (group) {
    group->alpha = 1;
    return;
  }
  CustomDebug::LogError(
      "CanvasGroupPressController: No CanvasGroup component found. Please add a CanvasGroup component.");
  SetEnabled(false);
}

void CanvasGroupPressController::OnUpdate() {
  if (!_isEasing) return;
  // Cleared up front, so the early return below ends the easing too.
  _isEasing = false;
  if (!_useSmoothing || !_references.targetCanvasGroup) return;
  float& alpha = _references.targetCanvasGroup->alpha;
  const float from = alpha;
  // At speed 10, a frame of 0.02 s covers 20% of what is left: from 1 towards 0 that gives 0.8,
  // then 0.64.
  alpha = glm::mix(alpha, targetAlpha(), engine::Clamp01(engine::Time::Delta() * _smoothingSpeed));
  // Each step is smaller than the last, so the easing ends with the first one that leaves the
  // alpha unchanged.
  _isEasing = alpha != from;
}

void CanvasGroupPressController::SetPressed(bool pressed) {
  _isPressed = pressed;
  _isEasing = _useSmoothing;
  if (!_useSmoothing && _references.targetCanvasGroup) _references.targetCanvasGroup->alpha = targetAlpha();
}

}  // namespace com::Vantrel
