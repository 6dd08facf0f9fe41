/*
 * Maps progress from 0 to 1 to eased progress by choosing a shape for each `Ease`. In eases use a
 * shape as it stands, out eases pass it through `Mirrored` and in-out eases through `BothEnds`,
 * while elastic and bounce are written in their out direction.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Every ease is written once, in the direction that is simplest, and mirrored for the others.

template <class Shape>
float Mirrored(Shape shape, float t) {
  return 1 - shape(1 - t);
}

template <class Shape>
float BothEnds(Shape shape, float t) {
  // Each half is the shape at half size, and they meet at 0.5: Quad gives 0.125 at 0.25 and 0.875
  // at 0.75.
  return t < 0.5f ? shape(2 * t) / 2 : (1 + Mirrored(shape, 2 * t - 1)) / 2;
}

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Elastic(float t) { return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3); }

/// A fall and three rebounds, each a quarter as high as the one before.
float Bounce(float t) {
  // The pieces meet at height 1 where x is 1, 2 and 2.5.
  const float x = t * 2.75f;
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  // Makes the ends exact: `Elastic` alone would give about 1.0005 at 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Negative while x is below overshoot / (overshoot + 1), which is the swing past the start.
  const auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Mirrored(Sine, t);
    case Ease::InOutSine: return BothEnds(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Mirrored(Quad, t);
    case Ease::InOutQuad: return BothEnds(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Mirrored(Cubic, t);
    case Ease::InOutCubic: return BothEnds(Cubic, t);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return Mirrored(back, t);
    case Ease::InOutBack: return BothEnds(back, t);
    case Ease::OutElastic: return Elastic(t);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

}  // namespace engine
