#pragma once

#include <cmath>

#include "core/Engine.h"
#include "engine/system/Time.h"

namespace com::Vantrel {

/// One frame of easing the anchored position towards the target, at a pace that does not depend on the frame rate.
inline void Approach(Transform& transform, Vec2 target, float smoothness) {
  const float share = engine::Clamp01(1 - std::exp(-smoothness * engine::Time::Delta()));
  transform.SetAnchoredPosition(glm::mix(transform.anchoredPosition(), target, share));
}

}  // namespace com::Vantrel
