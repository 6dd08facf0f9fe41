/*
 * Wraps Bullet behind `Simulation` and works in metres, kilograms and seconds. `AddBody` builds a
 * shape and a rigid body from a plan and hands the caller an object that is in the world for as
 * long as it lives. The caller sets motion, gravity and torque, calls `Step`, and reads the motion
 * back. Bodies must be destroyed before the `Simulation`, because they refer to its world.
 */
#include "engine/physics/Simulation.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

constexpr float kMass = 1;
constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kLongestStep = 1.0f / 50;
/// Bullet's own margin is wide enough to make stacked hulls spring apart.
constexpr float kHullMargin = 0.005f;
/// In radians per second. Anything faster only flickers.
constexpr float kFastestSpin = 7;
/// That of a cube of one metre.
constexpr Vec3 kShapelessInertia{kMass / 6};

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

btTransform PoseOf(const Simulation::Motion& motion) {
  const Quat& turn = motion.rotation;
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(motion.position));
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Box& box, Vec3 scale) {
  // Bullet takes half extents. A size of 100 at a scale of 0.01 gives 0.5, a box one metre wide.
  return std::make_unique<btBoxShape>(ToBullet(box.size * scale / 2.0f));
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider::ConvexMesh& convex, Vec3 scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  for (const Mesh::Face& face : convex.mesh->faces) {
    // `false` puts off the bounding box, which is then computed once after the loop rather than
    // for every point.
    for (const Vec3 corner : face.corners) hull->addPoint(ToBullet(corner * scale), false);
  }
  hull->recalcLocalAabb();
  return hull;
}

std::unique_ptr<btCollisionShape> MakeShape(const Simulation::BodyPlan& plan) {
  // Without a collider the body touches nothing, but it still falls and turns.
  if (!plan.shape) return std::make_unique<btEmptyShape>();
  return std::visit([&](const auto& shape) { return MakeShape(shape, plan.scale); }, *plan.shape);
}

btRigidBody::btRigidBodyConstructionInfo Describe(const Simulation::BodyPlan& plan, btCollisionShape& shape) {
  // Bullet cannot derive an inertia from an empty shape, so this value stays when there is no
  // collider. With zero inertia, torque would have no effect.
  btVector3 inertia = ToBullet(kShapelessInertia);
  if (plan.shape) shape.calculateLocalInertia(kMass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, &shape, inertia);
  // Mass 0 tells Bullet that forces do not move the body.
  if (plan.isKinematic) info = {0, nullptr, &shape};
  info.m_startWorldTransform = PoseOf(plan.motion);
  return info;
}

class BulletBody final : public Simulation::Body {
 public:
  // `_shape` is declared before `_body`, because the body is built from it and must be destroyed
  // first.
  BulletBody(btDynamicsWorld& world, const Simulation::BodyPlan& plan)
      : _world(world), _shape(MakeShape(plan)), _body(Describe(plan, *_shape)) {
    // Set before the body is added, since Bullet sorts bodies into collision groups at that point.
    if (plan.isKinematic) _body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // A body that Bullet puts to sleep is no longer moved, although its motion is set anew before
    // every step.
    _body.setActivationState(DISABLE_DEACTIVATION);
    _world.addRigidBody(&_body);
  }
  ~BulletBody() override { _world.removeRigidBody(&_body); }

  Simulation::Motion motion() const override {
    const btQuaternion turn = _body.getOrientation();
    // `Quat` takes w first, while `btQuaternion` takes it last.
    return {FromBullet(_body.getCenterOfMassPosition()), Quat(turn.w(), turn.x(), turn.y(), turn.z()),
            FromBullet(_body.getLinearVelocity()), FromBullet(_body.getAngularVelocity())};
  }

  void SetMotion(const Simulation::Motion& motion) override {
    _body.setCenterOfMassTransform(PoseOf(motion));
    _body.setLinearVelocity(ToBullet(motion.velocity));
    _body.setAngularVelocity(ToBullet(motion.angularVelocity));
  }

  // Replaces the world's own gravity, which Bullet gives a dynamic body when it is added.
  void SetGravity(bool usesGravity) override { _body.setGravity(ToBullet(usesGravity ? kGravity : Vec3(0))); }

  // Must follow `SetMotion`, which overwrites the angular velocity. An impulse of 2 on a shapeless
  // body, with inertia 1/6, gives 12 radians per second from rest, cut to 7. A zero impulse still
  // applies the limit, so spin from collisions is cut before the next step as well.
  void ApplyTorqueImpulse(Vec3 impulse) override {
    _body.applyTorqueImpulse(ToBullet(impulse));
    const btVector3 spin = _body.getAngularVelocity();
    if (spin.length() > kFastestSpin) _body.setAngularVelocity(spin.normalized() * kFastestSpin);
  }

 private:
  btDynamicsWorld& _world;
  std::unique_ptr<btCollisionShape> _shape;
  btRigidBody _body;
};

}  // namespace

struct Simulation::Solver {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  // Declared last because it uses the four above, so it is also destroyed first.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

Simulation::Simulation() : _solver(std::make_unique<Solver>()) {}
Simulation::~Simulation() = default;

std::unique_ptr<Simulation::Body> Simulation::AddBody(const BodyPlan& plan) {
  return std::make_unique<BulletBody>(_solver->world, plan);
}

// Equal short steps that fill the frame, so that no time is left over and no pose needs interpolating.
void Simulation::Step(float seconds) {
  // 0.05 seconds make 2.5, rounded up to 3 steps of about 0.0167. Zero seconds make no steps, so
  // the division below is never by zero.
  const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
  // With 0 as the maximum of substeps, Bullet advances by exactly the time given instead of by its
  // own fixed step.
  for (int i = 0; i < steps; ++i) _solver->world.stepSimulation(seconds / static_cast<float>(steps), 0);
}

}  // namespace engine
