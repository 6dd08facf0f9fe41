/*
 * Samples eases into keyed curves and rearranges curves in time, building a new curve and leaving
 * the input unchanged.
 */
#include "ui/animation/TweenCurveExtensions.h"

#include <stdexcept>

namespace com::Vantrel::TweenCurveExtensions {
namespace {

void AddAsHalf(engine::Curve& whole, const engine::Curve& half, float startTime) {
  for (const auto& key : half.keys()) {
    // Halving the time fits the key into one half: in a joined curve a key at 0.4 lands at 0.2,
    // and its mirror, at 0.6, lands at 0.8.
    whole.AddKey({startTime + key.time / 2, key.value, key.inTangent / 2, key.outTangent / 2});
  }
}

}  // namespace

engine::Curve GetCurve(engine::Ease ease, int samplePoints) {
  // Zero would make the first time 0 / 0, which is not a number.
  if (samplePoints < 1) throw std::invalid_argument("A curve needs at least one sample point");
  engine::Curve curve;
  for (int i = 0; i <= samplePoints; ++i) {
    const float time = static_cast<float>(i) / static_cast<float>(samplePoints);
    curve.AddKey(time, engine::Evaluate(ease, time));
  }
  return curve;
}

engine::Curve Mirror(const engine::Curve& curve) {
  engine::Curve mirrored;
  for (const auto& key : curve.keys()) mirrored.AddKey(1 - key.time, key.value);
  return mirrored;
}

engine::Curve JoinWithMirror(const engine::Curve& curve) {
  engine::Curve joined;
  AddAsHalf(joined, curve, 0);
  AddAsHalf(joined, Mirror(curve), 0.5f);
  return joined;
}

}  // namespace com::Vantrel::TweenCurveExtensions
