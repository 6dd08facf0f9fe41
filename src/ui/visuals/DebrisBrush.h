/*
 * Converts the primary pointer's position into the canvas's local space on each update and puts
 * the target there.
 */
#pragma once

#include "core/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Pointer.h"

namespace com::Vantrel {

/// Keeps an image under the pointer.
class DebrisBrush final : public Component {
 public:
  DebrisBrush(Handle<Transform> targetImage, Handle<engine::Canvas> canvas)
      : _targetImage(targetImage), _canvas(canvas) {}

 private:
  void OnUpdate() override {
    if (!_targetImage || !_canvas) return;
    const auto point = _canvas->transform().ToLocal(engine::PrimaryPointerPosition());
    // No point means the position could not be converted, and the target then stays where it was
    // last put.
    if (point) _targetImage->SetLocalPosition({*point, 0});
  }
  bool IsMoving() const override { return false; }  // only the pointer moves it

  Handle<Transform> _targetImage;
  Handle<engine::Canvas> _canvas;
};

}  // namespace com::Vantrel
