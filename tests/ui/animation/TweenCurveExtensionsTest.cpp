/*
 * Checks the curve helpers on one curve small enough to work out by hand.
 */
#include <gmock/gmock.h>

#include "ui/animation/TweenCurveExtensions.h"

namespace com::Vantrel::TweenCurveExtensions {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::vector<std::pair<float, float>> Points(const engine::Curve& curve) {
  std::vector<std::pair<float, float>> points;
  for (const auto& key : curve.keys()) points.emplace_back(key.time, key.value);
  return points;
}

TEST(TweenCurveExtensionsTest, SamplesMirrorsAndJoinsCurves) {
  // Two segments give keys at 0, 0.5 and 1, the middle one with the value 0.5 * 0.5 = 0.25.
  const engine::Curve curve = GetCurve(engine::Ease::InQuad, 2);

  EXPECT_THAT(Points(curve), ElementsAre(Pair(0, 0), Pair(0.5, 0.25), Pair(1, 1)));
  EXPECT_THAT(Points(Mirror(curve)), ElementsAre(Pair(0, 1), Pair(0.5, 0.25), Pair(1, 0)));
  // The curve and its mirror image share the range from 0 to 1, so the peak moves to 0.5 and
  // appears once.
  EXPECT_THAT(Points(JoinWithMirror(curve)),
              ElementsAre(Pair(0, 0), Pair(0.25, 0.25), Pair(0.5, 1), Pair(0.75, 0.25), Pair(1, 0)));
  EXPECT_EQ(JoinWithMirror(curve).keys()[1].outTangent, curve.keys()[1].outTangent / 2);
  EXPECT_THROW(GetCurve(engine::Ease::Linear, 0), std::invalid_argument);
}

}  // namespace
}  // namespace com::Vantrel::TweenCurveExtensions
