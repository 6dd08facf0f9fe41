#include "puzzle/input/Draggable.h"

#include <cmath>

#include "analytics/AmplitudeManager.h"
#include "analytics/events/LevelInPlayEvent.h"
#include "core/FeedbackPlayer.h"
#include "core/bus/GlobalMessageSystem.h"
#include "engine/canvas/Canvas.h"
#include "puzzle/input/DragMessages.h"
#include "puzzle/model/BoardMetrics.h"
#include "ui/animation/Approach.h"

namespace com::Vantrel {
namespace {

constexpr int kNoPointer = -1;

constexpr ByBoardWidth<float> kScaleInTray{0.6f, 0.6f, 0.57f};
constexpr ByBoardWidth<Vec2> kScaleInHand{{0.84f, 0.84f}, {0.7f, 0.7f}, {0.6f, 0.63f}};

}  // namespace

void Draggable::SetDragSize(int boardWidth) {
  if (!_references.graphicRectTransform) return;
  SetDeckSize(boardWidth);
  _config.gfxDragScale = kScaleInHand.For(boardWidth);
}

// The box comes back to this scale after every drag, so the tray's scale replaces the configured one.
void Draggable::SetDeckSize(int boardWidth) {
  if (!_references.graphicRectTransform) return;
  _config.gfxStartScale = kScaleInTray.For(boardWidth);
  graphic().SetLocalScale(Vec3(Vec2(_config.gfxStartScale), 1));
}

void Draggable::ResetPosition() { graphic().SetAnchoredPosition(Vec2(0)); }

void Draggable::OnPointerDown(const engine::Pointer& pointer) {
  if (IsAnyDragging()) return;
  Bus().Publish(DragStartEvent());
  Bus().Publish(OnDragStartMessage());
  _events.onDragStart.Raise();
  PlayFeedback(FeedbackType::BlockPickup);
  TakeHold(pointer);
}

void Draggable::OnDrag(const engine::Pointer& pointer) {
  if (!IsDraggedBy(pointer)) return;
  _state.calculatedPosition = LocalPoint(pointer) - _state.initialDelta;
  LogAnalytics(
      LevelInPlayEvent({.step = LevelInPlayEvent::Step::BlockPicked, .stepIndex = 1, .placeablePickCount = 1}));
}

void Draggable::OnPointerUp(const engine::Pointer& pointer) {
  if (!IsDraggedBy(pointer)) return;
  SnapHome();
  Drop();
}

void Draggable::ForceDragFrom(const engine::Pointer& pointer) {
  if (IsAnyDragging()) return;
  Bus().Publish(DragStartEvent());
  TakeHold(pointer);
  _state.isManualFollowActive = true;
  _state.hasReturnedToOriginalPos = false;
  graphic().object().SetActive(true);
  PlayFeedback(FeedbackType::BlockPickupFromGrid);
  PlayFeedback(FeedbackType::BlockPickup);
  _events.onDragStart.Raise();
  FollowForcedPointer();
}

void Draggable::OnManualDragEnd() {
  if (!_state.isManualFollowActive) return;
  _state.hasReturnedToOriginalPos = true;
  Drop();
}

void Draggable::CancelDrag() {
  _state.hasReturnedToOriginalPos = false;
  if (!_state.isDragging) return;
  SnapHome();
  LetGo();
  Bus().Publish(OnDragEndMessage());
}

bool Draggable::ConsumeReturn() { return std::exchange(_state.hasReturnedToOriginalPos, false); }

void Draggable::OnCreate() {
  _state.cachedOriginalPosition = transform().anchoredPosition();
  LookAtRest();
}

void Draggable::OnUpdate() {
  if (_state.isManualFollowActive) {
    FollowForcedPointer();
  } else if (!IsMoving()) {
    return;
  } else if (_state.isDragging) {
    Approach(transform(), _state.calculatedPosition, _config.dragSmoothness);
    Approach(graphic(), LiftedGraphic(), _config.offsetSmoothness);
  } else {
    Approach(transform(), _state.cachedOriginalPosition, _config.dragSmoothness);
  }
}

// Held still, a piece eases after the finger and its lift settles, and then waits for the pointer to move. One that
// follows a drag from the board stays under the pointer, which only input moves.
bool Draggable::IsMoving() const {
  if (_state.isManualFollowActive) return false;
  if (!_state.isDragging) return transform().anchoredPosition() != _state.cachedOriginalPosition;
  return transform().anchoredPosition() != _state.calculatedPosition || graphic().anchoredPosition() != LiftedGraphic();
}

// A number is free again once its finger is lifted, so only the very record that took hold will do. A tap that the
// drag refused could otherwise end it, even a drag that began on the board, as a drop in the tray.
bool Draggable::IsDraggedBy(const engine::Pointer& pointer) const {
  return _state.isDragging && _pointer.get() == &pointer;
}

Vec2 Draggable::LocalPoint(const engine::Pointer& pointer) const {
  return transform().parent()->ToLocal(pointer.position).value_or(transform().anchoredPosition());
}

void Draggable::TakeHold(const engine::Pointer& pointer) {
  _current = this;
  _state.isDragging = true;
  _state.currentPointerId = pointer.id;
  _pointer = pointer;
  _state.calculatedPosition = transform().anchoredPosition();
  _state.initialDelta = LocalPoint(pointer) - _state.calculatedPosition;
  graphic().SetLocalScale(Vec3(_config.gfxDragScale, 0));
  _references.inFlightCanvas->SetEnabled(true);
}

void Draggable::LetGo() {
  _current = nullptr;
  _state.isDragging = false;
  _state.isManualFollowActive = false;
  _state.currentPointerId = kNoPointer;
  ResetPosition();
  LookAtRest();
}

void Draggable::Drop() {
  LetGo();
  _events.OnDragEnd.Raise();
  Bus().Publish(OnDragEndMessage());
}

void Draggable::SnapHome() { transform().SetAnchoredPosition(_state.cachedOriginalPosition); }

void Draggable::LookAtRest() {
  graphic().SetLocalScale(Vec3(_config.gfxStartScale));
  _references.inFlightCanvas->SetEnabled(false);
}

void Draggable::FollowForcedPointer() {
  if (_pointer) {
    transform().SetAnchoredPosition(LocalPoint(*_pointer));
  } else {
    OnManualDragEnd();
  }
}

Vec2 Draggable::LiftedGraphic() const {
  const float heightFromHome = std::abs(transform().anchoredPosition().y - _state.cachedOriginalPosition.y);
  return {graphic().anchoredPosition().x, _config.minimumOffset.y + heightFromHome * _config.offsetModifier};
}

}  // namespace com::Vantrel
