#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawContext;

/// A component that takes part in drawing and in hit tests: it draws something, or changes how its object and all
/// below it are drawn. It counts only while it is running.
class Drawable : public Component {
 public:
  /// Called for all of an object's drawables before any of them draws. What it changes holds for the whole subtree.
  virtual void Prepare(DrawContext&) const {}
  virtual void Draw(DrawContext&) const {}

  /// Whether a press at this point lands on what this component draws.
  virtual bool IsHit(Vec2 /*worldPoint*/) const { return false; }
  /// Whether a press at this point may land on this object or below it at all.
  virtual bool AdmitsPointer(Vec2 /*worldPoint*/) const { return true; }
};

}  // namespace engine
