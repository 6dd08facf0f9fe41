#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Drawable.h"

namespace engine {

/// Something the player works by pointer. Its whole rectangle takes presses. With everything below it, it is drawn
/// dimmed while its own `interactable` is off, and a little smaller and darker while it is held.
class Control : public Drawable, public PressListener {
 public:
  bool interactable = true;

  /// Whether it and every canvas group above it are interactable.
  bool IsInteractable() const;

  void Prepare(DrawContext& context) const override;
  bool IsHit(Vec2 worldPoint) const override;
  void OnPointerDown(const Pointer& pointer) override;

 private:
  Handle<const Pointer> _heldBy;
};

}  // namespace engine
