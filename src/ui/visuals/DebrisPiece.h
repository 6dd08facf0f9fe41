/*
 * Holds what a throw needs: drag steps move the piece and record a velocity, and the end of the
 * drag hands it over to the updates, which do nothing before that.
 */
#pragma once

#include "core/Engine.h"
#include "engine/input/Pointer.h"

namespace com::Vantrel {

/// Litter that can be dragged and thrown off the screen.
class DebrisPiece final : public Component, public engine::DragListener {
 public:
  struct Config {
    float dragSpeed = 1;
    // Measured from the anchor, not from where the throw began.
    float offscreenDistance = 1500;
  };

  explicit DebrisPiece(Handle<engine::Canvas> canvas) : _canvas(canvas) {}

  Config& config() { return _config; }

  void OnBeginDrag(const engine::Pointer& pointer) override;
  void OnDrag(const engine::Pointer& pointer) override;
  void OnEndDrag(const engine::Pointer&) override { _isThrown = true; }

 private:
  void OnUpdate() override;
  bool IsMoving() const override { return _isThrown; }

  void MoveBy(Vec2 step) const { transform().SetAnchoredPosition(transform().anchoredPosition() + step); }

  Handle<engine::Canvas> _canvas;
  Config _config;
  Vec2 _velocity{0};
  Vec2 _lastPosition{0};
  // Cleared when a drag begins, so catching a gliding piece stops it.
  bool _isThrown = false;
};

}  // namespace com::Vantrel
