#pragma once

#include "engine/base/Describe.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InBack, OutBack, InOutBack, OutElastic, OutBounce)

/// How far the back eases swing past their ends: about a tenth of the way.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress at `t`, which runs from 0 to 1.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
