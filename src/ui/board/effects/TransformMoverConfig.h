/*
 * Linearly maps a normalised distance to a duration between two bounds, and carries the curves
 * that go with the move. Users share it through a pointer to const.
 */
#pragma once

#include <memory>

#include "core/Engine.h"
#include "engine/tween/Curve.h"

namespace com::Vantrel {

/// How a `TransformMover` paces its moves.
struct TransformMoverConfig {
  struct Config {
    float minDuration = 0;  ///< seconds
    float maxDuration = 0;
    engine::Curve moveCurve = {};
    engine::Curve scaleCurve = {};

    // With bounds of 0.2 and 0.6, a distance of 0.5 gives 0.4 seconds; 1.7 is clamped to 1 and
    // gives 0.6.
    float GetDuration(float normalizedDistance) const {
      return glm::mix(minDuration, maxDuration, engine::Clamp01(normalizedDistance));
    }

    BOOST_DESCRIBE_CLASS(Config, (), (minDuration, maxDuration, moveCurve, scaleCurve), (), ())
  };

  Config moveConfig;
};

using TransformMoverConfigRef = std::shared_ptr<const TransformMoverConfig>;

}  // namespace com::Vantrel
