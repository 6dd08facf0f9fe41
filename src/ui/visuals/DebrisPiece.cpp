/*
 * Moves the piece along with the pointer, keeps the velocity of the latest drag step, and after
 * release lets the piece glide on until it is far enough out to be destroyed.
 */
#include "ui/visuals/DebrisPiece.h"

#include "engine/canvas/Canvas.h"
#include "engine/system/Time.h"

namespace com::Vantrel {
namespace {

constexpr float kSpeedKeptPerFrame = 0.98f;

}  // namespace

void DebrisPiece::OnBeginDrag(const engine::Pointer& pointer) {
  _isThrown = false;
  _lastPosition = pointer.position;
}

void DebrisPiece::OnDrag(const engine::Pointer& pointer) {
  const Vec2 step = (pointer.position - _lastPosition) * _config.dragSpeed / _canvas->scaleFactor();
  MoveBy(step);
  // A frame of zero length keeps the earlier velocity, as there is nothing to divide by.
  if (engine::Time::Delta() > 0) _velocity = step / engine::Time::Delta();
  _lastPosition = pointer.position;
}

void DebrisPiece::OnUpdate() {
  if (!_isThrown) return;
  MoveBy(_velocity * engine::Time::Delta());
  // Applied once per update, so 60 updates leave about 30% of the speed.
  _velocity *= kSpeedKeptPerFrame;
  if (glm::length(transform().anchoredPosition()) > _config.offscreenDistance) object().Destroy();
}

}  // namespace com::Vantrel
