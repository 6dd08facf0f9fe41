#pragma once

#include <cmath>

#include "core/Engine.h"
#include "engine/system/Time.h"

namespace com::Vantrel {

/// One frame of easing the anchored position towards the target, at a pace that does not depend on the frame rate.
/// Gives whether it moved: close enough, the rounding holds the position still, short of the target or on it.
inline bool Approach(Transform& transform, Vec2 target, float smoothness) {
  const float share = engine::Clamp01(1 - std::exp(-smoothness * engine::Time::Delta()));
  const Vec2 from = transform.anchoredPosition();
  transform.SetAnchoredPosition(glm::mix(from, target, share));
  return transform.anchoredPosition() != from;
}

}  // namespace com::Vantrel
