/*
 * Routes pointer presses and the public show, hide and toggle calls through `SetPressed`, so one
 * flag decides the target alpha. An update then eases towards it if smoothing is on.
 */
#pragma once

#include "core/Engine.h"
#include "engine/input/Pointer.h"

namespace com::Vantrel {

/// Hides an element while it is held.
class CanvasGroupPressController final : public Component, public engine::PressListener {
 public:
  struct References {
    Handle<engine::CanvasGroup> targetCanvasGroup;  ///< the object's own unless set
  };

  References& references() { return _references; }
  bool isPressed() const { return _isPressed; }
  float smoothingSpeed() const { return _smoothingSpeed; }

  void ForceShow() { SetPressed(false); }
  void ForceHide() { SetPressed(true); }
  void Toggle() { SetPressed(!_isPressed); }
  void SetSmoothing(bool useSmoothing) { _useSmoothing = useSmoothing; }
  void SetSmoothingSpeed(float speed);

  void OnPointerDown(const engine::Pointer&) override { ForceHide(); }
  void OnPointerUp(const engine::Pointer&) override { ForceShow(); }

 private:
  void OnCreate() override;
  // Enabling also forgets an earlier press, so an element disabled while held comes back shown
  // even if no release ever reached it.
  void OnEnable() override { ForceShow(); }
  void OnUpdate() override;
  bool IsMoving() const override { return _isEasing; }

  void SetPressed(bool pressed);
  // Only the alpha follows the press; the group's other settings are left alone.
  float targetAlpha() const { return _isPressed ? 0 : 1; }

  References _references;
  bool _useSmoothing = false;
  // The share of the remaining distance covered per second of frame time, limited to all of it in
  // one frame.
  float _smoothingSpeed = 10;
  bool _isPressed = false;
  bool _isEasing = true;  // settles whatever alpha it starts from
};

}  // namespace com::Vantrel

namespace com::skelvin {

using Vantrel::CanvasGroupPressController;

}  // namespace com::skelvin
