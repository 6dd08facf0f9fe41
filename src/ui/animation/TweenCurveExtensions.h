#pragma once

#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace com::Vantrel::TweenCurveExtensions {

/// The ease as a curve of `samplePoints` + 1 keys. Throws for fewer than one sample point.
engine::Curve GetCurve(engine::Ease ease, int samplePoints);
/// The curve played backwards.
engine::Curve Mirror(const engine::Curve& curve);
/// The curve over the first half of the time, and its mirror over the second.
engine::Curve JoinWithMirror(const engine::Curve& curve);

}  // namespace com::Vantrel::TweenCurveExtensions
