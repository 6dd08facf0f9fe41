#pragma once

#include "engine/scene/Drawable.h"

namespace engine {

/// Fades and locks its object and everything below it.
class CanvasGroup final : public Drawable {
 public:
  /// At 0 nothing is drawn, but presses still land.
  float alpha = 1;
  /// When false, the buttons and other controls below do not respond.
  bool interactable = true;
  /// When false, presses pass through to whatever lies behind.
  bool blocksPointer = true;

  void Prepare(DrawContext& context) const override;
  bool AdmitsPointer(Vec2) const override { return blocksPointer; }
};

}  // namespace engine
