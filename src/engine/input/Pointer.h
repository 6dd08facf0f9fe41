#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {

/// A finger or the mouse. The record stays live while it is held: a handle to it is empty after the release.
struct Pointer final : Tracked {
  int id = 0;  ///< 0 or more
  Vec2 position{0};
  Vec2 delta{0};  ///< since the previous drag call
  Vec2 pressPosition{0};

  std::string ToString() const;
};

/// A press goes to the running listeners of the nearest object at or above the hit that has any. They hear the
/// release wherever it happens, unless they have stopped running.
class PressListener {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  /// After `OnPointerUp`, when the release is over the pressed object.
  virtual void OnClick(const Pointer&) {}

 protected:
  ~PressListener() = default;
};

/// Found in the same way. The drag begins with the first move after the press, and ends after `OnPointerUp`.
class DragListener {
 public:
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}

 protected:
  ~DragListener() = default;
};

/// Where the primary pointer is or last was, held or not.
Vec2 PrimaryPointerPosition();

}  // namespace engine
