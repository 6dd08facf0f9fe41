/*
 * Checks rigid bodies, colliders and explosions by spawning bodies, stepping whole seconds and
 * comparing where they end up with worked values. Positions count a hundred to each unit of length
 * in velocities and explosion radii.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::StepSeconds;

class PhysicsTest : public support::EngineTest {
 protected:
  static RigidBody& AddBody(Vec3 position, bool isKinematic = false) {
    SceneObject& object = Spawn();
    object.transform().SetPosition(position);
    return object.Add<RigidBody>(isKinematic);
  }

  /// Its corners are all that a collider needs.
  static MeshRef Cube(float side) {
    Mesh cube;
    // Two opposite faces hold all eight corners: with a negative z the same four expressions give
    // the points mirrored through the centre.
    for (const float z : {-side / 2, side / 2}) {
      cube.faces.push_back({{Vec3(-z, -z, z), Vec3(z, -z, z), Vec3(z, z, z), Vec3(-z, z, z)}, kWhite});
    }
    return std::make_shared<const Mesh>(cube);
  }
};

TEST_F(PhysicsTest, ThereIsNoWorldUntilABodyComesLooseAndFalls) {
  RigidBody& body = AddBody(Vec3(0), true);
  body.AddExplosionImpulse(10, {-50, 0, 0}, 5, 0);
  StepSeconds(1);
  EXPECT_FALSE(PhysicsWorld::Exists());

  body.SetKinematic(false);
  StepSeconds(1);
  EXPECT_NEAR(body.velocity.y, -9.81f, 0.2f);
  // Half of 9.81 over one second is about 4.9, which is 490 in positions. The wide tolerance
  // leaves room for the error of stepping.
  EXPECT_NEAR(body.transform().position().y, -490, 20);
  EXPECT_EQ(body.transform().position().x, 0);
}

TEST_F(PhysicsTest, BoxesAndHullsComeToRestOnAKinematicFloorUntilThatIsGone) {
  RigidBody& floor = AddBody({0, -50, 0}, true);
  floor.object().Add<Collider>(Collider::Box{{2000, 100, 2000}});
  RigidBody& box = AddBody({-200, 200, 0});
  box.object().Add<Collider>(Collider::Box{Vec3(100)});
  RigidBody& hull = AddBody({200, 200, 0});
  hull.transform().SetLocalScale(Vec3(2));
  hull.object().Add<Collider>(Collider::ConvexMesh{Cube(80)});

  StepSeconds(3);
  // The floor's top is at -50 + 100 / 2 = 0, so the box of side 100 rests with its centre at 50.
  // The hull's side of 80 is doubled by its scale to 160, which puts its centre at 80.
  EXPECT_NEAR(box.transform().position().y, 50, 2);
  EXPECT_NEAR(hull.transform().position().y, 80, 2);
  EXPECT_EQ(floor.transform().position(), Vec3(0, -50, 0));

  floor.object().Destroy();
  StepSeconds(1);
  EXPECT_LT(box.transform().position().y, -300);
}

TEST_F(PhysicsTest, AnExplosionPushesOutwardsAndFadesWithDistance) {
  struct Case {
    Vec3 position;
    float upwardModifier;
    Vec3 velocity;
  };
  // The push is 10 * (1 - distance / 5). At 100 it is 10 * 0.8 = 8. At 300 it is 4, along (3, 4) /
  // 5 because the modifier lowers the push's origin by 4 without changing the fading, hence 2.4
  // and 3.2. At the very centre it goes straight up, and at 600 nothing arrives.
  for (const Case& each : {Case{{-100, 0, 0}, 0, {-8, 0, 0}}, Case{{300, 0, 0}, 4, {2.4f, 3.2f, 0}},
                           Case{{0, 0, 0}, 0, {0, 10, 0}}, Case{{0, 0, 600}, 1, {0, 0, 0}}}) {
    RigidBody& body = AddBody(each.position);
    body.AddExplosionImpulse(10, Vec3(0), 5, each.upwardModifier);
    EXPECT_LT(glm::distance(body.velocity, each.velocity), 0.001f) << fmt::format("{}", each.position);
  }
}

TEST_F(PhysicsTest, ATorqueSpinsABodyWithoutCarryingOffTheBodiesBelowIt) {
  RigidBody& child = AddBody({300, 0, 0});
  RigidBody& parent = AddBody(Vec3(0));
  child.object().SetParent(parent.object());
  child.usesGravity = parent.usesGravity = false;

  parent.AddTorqueImpulse({0, 0, 1.0f / 6});
  StepSeconds(1);

  // The impulse of 1/6 gives one radian a second, so a second turns the parent by about 57.3
  // degrees.
  EXPECT_NEAR(parent.transform().angle(), glm::degrees(1.0f), 1.5f);
  EXPECT_LT(glm::distance(child.transform().position(), Vec3(300, 0, 0)), 0.1f);
}

}  // namespace
}  // namespace engine
