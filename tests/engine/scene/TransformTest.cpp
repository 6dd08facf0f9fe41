/*
 * Checks how transforms combine with their parents and how box triggers report contact, using
 * world positions around the centre at (540, 960). The transform tests read results straight after
 * a change, without a step. The trigger test has to step, because contacts and bounds are brought
 * up to date by the frame.
 */
#include "engine/triggers/BoxTrigger.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::Step;
using testing::ElementsAre;
using Transforms = support::EngineTest;

// Vec2(arg) drops the depth, so positions and scales are compared in the plane only.
MATCHER_P(IsNear, expected, "") { return glm::distance(Vec2(arg), expected) < 0.01f; }

TEST_F(Transforms, AChildFollowsItsParentsRectangleScaleAndTurn) {
  Transform& parent = Spawn().transform().SetSizeDelta({400, 200});
  Transform& child = parent.object().AddChild("Child").transform().Stretch({50, 0});
  EXPECT_EQ(child.rect().size(), Vec2(300, 200));

  // The right edge moves in by 300, leaving 100 of the parent's 400 at its left end. The child's
  // centre is then 50 from that edge, which is 150 left of the parent's centre.
  child.SetOffsets({0, 0}, {-300, 0});
  EXPECT_THAT(child.position(), IsNear(Vec2(540 - 150, 960)));

  // The child is now 800 - 300 = 500 wide and centred 150 to the left. Scaled by 2 and turned by
  // 90 degrees, that becomes 300 downwards.
  parent.SetSizeDelta({800, 200}).SetLocalScale({2, 2, 1}).SetAngle(90);
  EXPECT_EQ(child.rect().size(), Vec2(500, 200));
  EXPECT_THAT(child.position(), IsNear(Vec2(540, 960 - 300)));
  EXPECT_NEAR(child.angle(), 90, 0.01);
}

TEST_F(Transforms, AScaleWithoutDepthStillInverts) {
  Transform& flat = Spawn().transform().SetSizeDelta({100, 100}).SetLocalScale({0.5f, 0.5f, 0});
  // Halved, the square reaches 25 from its centre: 20 is inside, 30 is not.
  EXPECT_TRUE(flat.Contains({560, 980}));
  EXPECT_FALSE(flat.Contains({570, 980}));

  Transform& child = flat.object().AddChild("Child").transform().SetPosition({550, 940, 0});
  EXPECT_THAT(child.localPosition(), IsNear(Vec2(20, -40)));

  flat.SetLocalScale(Vec3(0));
  EXPECT_FALSE(flat.Contains({540, 960}));
  // A scale of zero has no inverse, so the call leaves the local position as it was.
  EXPECT_THAT(child.SetPosition({1, 2, 0}).localPosition(), IsNear(Vec2(20, -40)));
}

TEST_F(Transforms, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
  SceneObject& target = Spawn().transform().SetAnchoredPosition({100, 0}).SetLocalScale(Vec3(2)).object();
  SceneObject& stays = Spawn();
  SceneObject& moves = Spawn();
  stays.SetParent(target);
  moves.SetParent(target, SceneObject::Keep::LocalPose);

  EXPECT_THAT(stays.transform().position(), IsNear(Vec2(540, 960)));
  EXPECT_THAT(stays.transform().localScale(), IsNear(Vec2(0.5f)));
  EXPECT_THAT(moves.transform().position(), IsNear(Vec2(640, 960)));
  // The target is already the parent of "stays", so this would close a loop.
  EXPECT_THROW(target.SetParent(stays), std::logic_error);
}

struct Doorman final : Component, TriggerListener {
  std::vector<std::string> seen;

  void OnTriggerEnter(BoxTrigger& other) override { seen.push_back("enter " + other.object().name()); }
  void OnTriggerExit(BoxTrigger& other) override { seen.push_back("exit " + other.object().name()); }
};

TEST_F(Transforms, ATriggerExitsHoweverItGoes) {
  const std::function<void(BoxTrigger&)> waysToGo[] = {
      [](BoxTrigger& box) { box.offset = Vec2(500); },
      [](BoxTrigger& box) { box.SetEnabled(false); },
      [](BoxTrigger& box) { box.object().SetActive(false); },
      [](BoxTrigger& box) { box.object().Destroy(); },
  };
  SceneObject& door = Spawn();
  door.Add<BoxTrigger>().size = Vec2(100);
  auto& doorman = door.Add<Doorman>();

  for (const auto& go : waysToGo) {
    auto& guest = SceneRoot().AddChild("guest").Add<BoxTrigger>();
    Step(2);
    go(guest);
    // The guest can still be read after Destroy, since it goes only at the end of a frame.
    EXPECT_THAT(guest.bounds().center(), IsNear(Vec2(540, 960))) << "bounds hold until the next step";
    Step(2);
    // Guests of earlier rounds that were not destroyed are still in the scene, and must add
    // nothing here.
    EXPECT_THAT(std::exchange(doorman.seen, {}), ElementsAre("enter guest", "exit guest"));
  }
}

}  // namespace
}  // namespace engine
