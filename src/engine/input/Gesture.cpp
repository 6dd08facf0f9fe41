/*
 * Follows one pointer from press to release and tells the object that was hit at the press,
 * wherever the pointer goes later. `Drag` covers the whole way to `_destination` in one step and
 * does nothing without movement.
 */
#include "engine/input/Gesture.h"

#include <utility>

namespace engine {

Gesture::Gesture(int pointerId, Vec2 position, SceneObject* hit)
    : _destination(position), _pressed(hit), _dragged(hit), _isOnOverlay(hit && hit->IsWithin(OverlayRoot())) {
  _pointer.id = pointerId;
  _pointer.position = position;
  _pointer.pressPosition = position;
}

void Gesture::Press() { _pressed.Tell(&PressListener::OnPointerDown, _pointer); }

void Gesture::Drag() {
  if (_destination == _pointer.position) return;
  _pointer.delta = _destination - _pointer.position;
  _pointer.position = _destination;
  // True only the first time, so the drag begins once, just before its first `OnDrag`.
  if (!std::exchange(_isDragging, true)) _dragged.Tell(&DragListener::OnBeginDrag, _pointer);
  _dragged.Tell(&DragListener::OnDrag, _pointer);
}

void Gesture::Release(SceneObject* hit) {
  // Settled before `OnPointerUp`, whose listener might change the objects.
  const bool isClick = Listeners<PressListener>(hit).object() == _pressed.object();
  _pressed.Tell(&PressListener::OnPointerUp, _pointer);
  if (isClick) _pressed.Tell(&PressListener::OnClick, _pointer);
  if (_isDragging) _dragged.Tell(&DragListener::OnEndDrag, _pointer);
}

}  // namespace engine
