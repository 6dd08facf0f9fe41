#pragma once

#include "engine/input/Listeners.h"
#include "engine/input/Pointer.h"

namespace engine {

/// One pointer from its press to its release. It owns the pointer's record.
class Gesture final {
 public:
  /// `hit` is what the press landed on, or null.
  Gesture(int pointerId, Vec2 position, SceneObject* hit);

  int pointerId() const { return _pointer.id; }
  bool IsOnOverlay() const { return _isOnOverlay; }

  void Press();
  /// Only takes note. However often it is called, the next `Drag` makes one move of it.
  void MoveTo(Vec2 position) { _destination = position; }
  void Drag();
  /// `hit` is what lies under the release. With null there is no click.
  void Release(SceneObject* hit);

 private:
  Pointer _pointer;
  Vec2 _destination;
  Listeners<PressListener> _pressed;
  Listeners<DragListener> _dragged;
  bool _isOnOverlay;
  bool _isDragging = false;
};

}  // namespace engine
