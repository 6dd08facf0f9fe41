/*
 * Eases the broom towards its target each frame, then makes the parking place the next target, so
 * whoever wants it elsewhere must set the target again every frame.
 */
#include "mechanics/broom/Broom.h"

#include "ui/animation/Approach.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kParkingPlace{100, 200};

}  // namespace

void Broom::ResetPosition() {
  MoveToPosition(_state.cachedOriginalPosition);
  // The graphic snaps back at once, whereas the root is only given a target.
  _references.graphicRectTransform->SetAnchoredPosition(Vec2(0));
}

void Broom::OnCreate() {
  _state.cachedOriginalPosition = transform().anchoredPosition();
  _references.graphicRectTransform->SetLocalScale(Vec3(_config.gfxStartScale));
}

void Broom::OnUpdate() {
  if (IsMoving()) Approach(transform(), *_state.targetPosition, _config.dragSmoothness);
  MoveToPosition(kParkingPlace);
}

}  // namespace com::Vantrel
