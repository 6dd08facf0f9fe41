#include "mechanics/broom/Broom.h"

#include <cmath>

#include "engine/system/Time.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kParkingPlace{100, 200};

}  // namespace

void Broom::ResetPosition() {
  MoveToPosition(_state.cachedOriginalPosition);
  _references.graphicRectTransform->SetAnchoredPosition(Vec2(0));
}

void Broom::OnCreate() {
  _state.cachedOriginalPosition = transform().anchoredPosition();
  _references.graphicRectTransform->SetLocalScale(Vec3(_config.gfxStartScale));
}

void Broom::OnUpdate() {
  if (_state.targetPosition) EaseTowards(*_state.targetPosition);
  MoveToPosition(kParkingPlace);
}

void Broom::EaseTowards(Vec2 target) {
  const float fraction = engine::Clamp01(1 - std::exp(-_config.dragSmoothness * engine::Time::Delta()));
  transform().SetAnchoredPosition(glm::mix(transform().anchoredPosition(), target, fraction));
}

}  // namespace com::Vantrel
