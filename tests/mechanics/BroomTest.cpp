/*
 * Spawns a lone broom with its graphic and steps the engine by hand to see that a target set once
 * steers it for one frame before it goes to its resting place.
 */
#include "mechanics/broom/Broom.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

using namespace support;
using BroomTest = EngineTest;

TEST_F(BroomTest, FollowsATargetForOneFrameAndThenParks) {
  auto& broom = Spawn([](SceneObject& object) {
                  object.Add<Broom>().references().graphicRectTransform = object.AddChild("Graphic").transform();
                }).Get<Broom>();
  broom.MoveToPosition({-600, 0});
  Step();
  // One frame leaves x near -92, well short of the -600 asked for.
  EXPECT_NEAR(broom.transform().anchoredPosition().x, -92.1f, 0.1f);

  StepSeconds(2);
  EXPECT_LT(glm::distance(broom.transform().anchoredPosition(), Vec2(100, 200)), 0.01f);
}

}  // namespace
}  // namespace com::Vantrel
