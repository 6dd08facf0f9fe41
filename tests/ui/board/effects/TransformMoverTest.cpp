/*
 * Sends a transform along a list of points and checks where it is, and how large, as simulated
 * time passes. The fixture puts the mover on one object and moves another, so the mover acts on a
 * transform it is handed. Each test starts a movement, advances the clock with StepSeconds and
 * compares.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"
#include "ui/board/effects/TransformMover.h"

namespace com::Vantrel {
namespace {

using support::StepSeconds;

class TransformMoverTest : public support::EngineTest {
 protected:
  TransformMoverTest() {
    const engine::Curve even{{0, 0}, {1, 1}};
    mover.config().data = std::make_shared<const TransformMoverConfig>(TransformMoverConfig{{1, 3, even, even}});
  }

  float DistanceTo(Vec3 point) const { return glm::distance(moved.position(), point); }

  TransformMover& mover = Spawn().Add<TransformMover>();
  Transform& moved = Spawn().transform();
  const Vec3 start{100, 100, 0};
  const Vec3 bend{400, 300, 0};
  const Vec3 end{100, 500, 0};
};

TEST_F(TransformMoverTest, WaitsAndThenShrinksOnItsWayThroughEveryPoint) {
  // 0.5 lies halfway between the duration bounds 1 and 3, which gives 2 seconds of travel, and the
  // wait of 0.5 makes 2.5.
  EXPECT_EQ(mover.MoveTransform(moved, {start, bend, end}, 0.5f, 0.5f), 2.5f);

  StepSeconds(0.4f);
  EXPECT_EQ(moved.position(), start);
  EXPECT_EQ(moved.localScale(), Vec3(1));
  // Now 1.5 seconds in, 1 of them travelling: half the way. Both legs are equally long, so that is
  // the bend, at half scale.
  StepSeconds(1.1f);
  EXPECT_LT(DistanceTo(bend), 1);
  EXPECT_NEAR(moved.localScale().x, 0.5f, 0.01f);
  StepSeconds(1);
  EXPECT_EQ(moved.position(), end);
  EXPECT_EQ(moved.localScale(), Vec3(0));
}

TEST_F(TransformMoverTest, TheDurationStaysWithinItsBounds) {
  EXPECT_EQ(mover.MoveTransform(moved, {start, end}, -1, 0), 1);
  EXPECT_EQ(mover.MoveTransform(moved, {start, end}, 9, 0), 3);
}

TEST_F(TransformMoverTest, DoesNothingWithoutATransformOrAPath) {
  const Vec3 before = moved.position();
  EXPECT_EQ(mover.MoveTransform(nullptr, {start, end}, 1, 1), 0);
  EXPECT_EQ(mover.MoveTransform(moved, {start}, 1, 1), 0);
  mover.LoopMovement(moved, {start}, 1, engine::kForever, 0);

  EXPECT_EQ(moved.position(), before);
  EXPECT_FALSE(engine::Tweens::IsTweening(moved));
}

TEST_F(TransformMoverTest, EveryCycleOfALoopWaitsGoesForthAndComesBack) {
  // A cycle lasts 2.5 seconds: 0.5 waiting, 1 going forth and 1 coming back, hence the five
  // samples half a second apart.
  mover.LoopMovement(moved, {start, end}, 0.5f, 2, 0.5f);
  const Vec3 middle = (start + end) / 2.0f;
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (const Vec3 expected : {start, middle, end, middle, start}) {
      StepSeconds(0.5f);
      EXPECT_LT(DistanceTo(expected), 2);
    }
  }
  EXPECT_EQ(moved.localScale(), Vec3(1));
  EXPECT_FALSE(engine::Tweens::IsTweening(moved));
}

TEST_F(TransformMoverTest, AnEndlessLoopEndsWithTheTransformsTweens) {
  mover.LoopMovement(moved, {start, end}, 0, engine::kForever, 0);
  // Without a wait a round trip takes 1 second here, so ten full rounds and a half end at the far
  // point.
  StepSeconds(10.5f);
  EXPECT_LT(DistanceTo(end), 2);

  engine::Tweens::Kill(moved);
  // Had the loop survived, this half second would have brought the transform back to the start.
  StepSeconds(0.5f);
  EXPECT_LT(DistanceTo(end), 2);
}

}  // namespace
}  // namespace com::Vantrel
