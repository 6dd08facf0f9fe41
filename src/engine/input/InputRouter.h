#pragma once

#include <string>

#include "engine/Fwd.h"
#include "engine/base/Math.h"

namespace engine {

/// Queues the platform's input and hands it to the scene's listeners in the frame's input step.
class InputRouter {
 public:
  void Press(int pointerId, Vec2 position);
  /// Also for a pointer that is not held.
  void Move(int pointerId, Vec2 position);
  void Release(int pointerId, Vec2 position);
  /// Lets go of every held pointer where it is, without a click.
  void ReleaseAll();

  /// These go to the text field that was pressed last.
  void Type(std::string text);
  void Backspace();

  /// Hit-tests each press as it is delivered, and makes at most one move per pointer. The overlay is tried first,
  /// and while the application is paused it alone can be hit.
  void Deliver();

  /// The object that a press at this point would land on, or null.
  SceneObject* HitTest(Vec2 position) const;
};

}  // namespace engine
