/*
 * Poses a hand, its touch mark and an optional cargo from where this object stands between a
 * gesture's start and target. Each late update first derives reach and direction, then eases the
 * pressure towards pressed or lifted, and last applies both to scales and alphas. Something else
 * has to move the object.
 */
#include "powerups/tutorial/DragGestureView.h"

#include "engine/canvas/Image.h"
#include "engine/system/Time.h"

namespace com::Vantrel {
namespace {

/// The share of the way that the hand must have come back to count as returning, or be from its start to press again.
constexpr float kTurningMargin = 0.02f;
constexpr float kPressSpeed = 12;
constexpr float kLiftedScale = 1.2f;
constexpr float kLiftedAlpha = 0.25f;
constexpr float kTouchAlpha = 0.5f;
constexpr float kCargoAlpha = 0.8f;

}  // namespace

void DragGestureView::Begin(const DragGesture& gesture) {
  // Replacing the whole state also zeroes reach and pressure, so each gesture starts with a lifted
  // hand.
  _state = {.gesture = gesture};
  _references.cargoHolder->object().SetActive(gesture.cargo.has_value());
  if (!gesture.cargo) return;
  _references.cargo->sprite = gesture.cargo->sprite;
  _references.cargo->SetNativeSize();
}

void DragGestureView::OnLateUpdate() {
  if (!_state.gesture) return;
  FollowProgress();
  // At 1/60 s this covers a fifth of the remaining gap. At 0.1 s the product is 1.2, and the clamp
  // stops it from overshooting.
  const float step = engine::Clamp01(kPressSpeed * engine::Time::Delta());
  _state.pressure = glm::mix(_state.pressure, _state.isReturning ? 0.0f : 1.0f, step);
  PoseHand();
  if (_state.gesture->cargo) PoseCargo(*_state.gesture->cargo);
}

void DragGestureView::FollowProgress() {
  // The floor of 1 avoids a division by zero when start and target coincide.
  const float length = std::max(1.0f, glm::distance(_state.gesture->start, _state.gesture->target));
  const float progress = engine::Clamp01(glm::distance(_state.gesture->start, transform().position()) / length);
  // Reach keeps the furthest point until the hand is nearly home. After a peak of 0.6, a progress
  // of 0.5 is below 0.58 and counts as returning while the cargo stays at 0.6; a progress of 0.01
  // resets reach for the next drag.
  _state.reach = progress < kTurningMargin ? progress : std::max(_state.reach, progress);
  _state.isReturning = progress < _state.reach - kTurningMargin;
}

void DragGestureView::PoseHand() const {
  _references.hand->transform().SetLocalScale(Vec3(glm::mix(kLiftedScale, 1.0f, _state.pressure)));
  _references.hand->color.a = glm::mix(kLiftedAlpha, 1.0f, _state.pressure);
  _references.touch->transform().SetLocalScale(Vec3(_state.pressure));
  _references.touch->color.a = kTouchAlpha * _state.pressure;
}

void DragGestureView::PoseCargo(const DragGesture::Cargo& cargo) const {
  const float cellSize = glm::mix(_config.startCellSize, cargo.targetCellSize, _state.reach);
  _references.cargoHolder->SetPosition(glm::mix(cargo.start, cargo.target, _state.reach))
      .SetLocalScale(Vec3(cellSize / _config.artCellSize));
  _references.cargo->color.a = kCargoAlpha * _state.pressure;
}

}  // namespace com::Vantrel
