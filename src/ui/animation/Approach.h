#pragma once

#include <cmath>

#include "core/Engine.h"
#include "engine/system/Time.h"

namespace com::Vantrel {

/// Closer than this to its target, far below a pixel, an easing is over.
inline constexpr float kArrivalDistance = 0.01f;

/// One frame of easing the anchored position towards the target, at a pace that does not depend on the frame rate.
/// Close enough, it is put on the target: the rounding would otherwise hold it still short of it, and what eases
/// could not tell that it has come to rest.
inline void Approach(Transform& transform, Vec2 target, float smoothness) {
  const float share = engine::Clamp01(1 - std::exp(-smoothness * engine::Time::Delta()));
  const Vec2 next = glm::mix(transform.anchoredPosition(), target, share);
  transform.SetAnchoredPosition(glm::distance(next, target) < kArrivalDistance ? target : next);
}

}  // namespace com::Vantrel
