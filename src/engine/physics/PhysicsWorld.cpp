/*
 * Keeps a list of bodies and runs them through the simulation once per simulated frame. `Load`
 * copies transforms and velocities in, the simulation steps, and `MoveTransforms` copies the
 * results back for bodies that are not kinematic. The components thus stay the source of truth
 * between frames, and changes made to them take effect in the next step. World units become metres
 * on the way in and units again on the way out.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"

namespace engine {
namespace {

int Depth(const SceneObject& object) { return object.parent() ? 1 + Depth(*object.parent()) : 0; }

Vec3 WorldScale(const Transform& transform) {
  // The lengths of the first three columns are the scales along the local axes, whatever the
  // rotation.
  const Mat4& matrix = transform.localToWorld();
  return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

}  // namespace

struct PhysicsWorld::Member {
  Handle<RigidBody> body;
  /// Made anew when the collider or the kind of body is no longer the one noted here.
  std::unique_ptr<Simulation::Body> simulated = nullptr;
  Handle<Collider> collider = nullptr;
  bool isKinematic = false;
};

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {}
// Members are destroyed before the simulation, in reverse order of declaration, so their simulated
// bodies can still leave its world.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
  if (!_current) _current = SceneRoot().AddChild("PhysicsWorld").Add<PhysicsWorld>();
  return *_current;
}

void PhysicsWorld::Add(RigidBody& body) {
  // The same body can arrive twice, from the search in `OnCreate` and from its own `JoinWorld`.
  const bool isKnown = std::ranges::any_of(_members, [&](const Member& member) { return member.body.get() == &body; });
  if (!isKnown) _members.push_back({body});
}

void PhysicsWorld::OnCreate() {
  // Picks up kinematic bodies that were enabled while there was no world to join.
  for (RigidBody* body : SceneRoot().FindAllBelow<RigidBody>()) Add(*body);
}

void PhysicsWorld::OnSimulate() {
  // Comes first because the code below uses `member.body` unchecked. Erasing a member also
  // destroys its simulated body, which takes it out of the simulation.
  std::erase_if(_members, [](const Member& member) { return !member.body || !member.body->IsRunning(); });
  // Also true for an empty list.
  if (std::ranges::all_of(_members, [](const Member& member) { return member.body->isKinematic(); })) return;
  for (Member& member : _members) Load(member);
  _simulation->Step(Time::Delta());
  MoveTransforms();
}

bool PhysicsWorld::IsMoving() const {
  return std::ranges::any_of(_members, [](const Member& member) {
    return member.body && member.body->IsRunning() && !member.body->isKinematic();
  });
}

void PhysicsWorld::Load(Member& member) {
  RigidBody& body = *member.body;
  const Transform& transform = body.transform();
  const Handle<Collider> collider = body.object().Find<Collider>();
  const Simulation::Motion motion{transform.position() / kUnitsPerMeter, transform.rotation(), body.velocity,
                                  body.angularVelocity};
  if (!member.simulated || member.collider != collider || member.isKinematic != body.isKinematic()) {
    member.simulated = _simulation->AddBody({.shape = collider ? &collider->shape() : nullptr,
                                             .scale = WorldScale(transform) / kUnitsPerMeter,
                                             .isKinematic = body.isKinematic(),
                                             .motion = motion});
    member.collider = collider;
    member.isKinematic = body.isKinematic();
  }
  // A new body needs this too, since its construction sets the pose but not the velocities.
  member.simulated->SetMotion(motion);
  member.simulated->SetGravity(body.usesGravity);
  // Taking the impulse resets it to zero, so it acts once. Its effect lives on in the angular
  // velocity that `MoveTransforms` writes back.
  member.simulated->ApplyTorqueImpulse(std::exchange(body._torqueImpulse, Vec3(0)));
}

// Parents go first, or they would carry off the children that are already in place.
void PhysicsWorld::MoveTransforms() {
  std::ranges::stable_sort(_members, {}, [](const Member& member) { return Depth(member.body->object()); });
  for (const Member& member : _members) {
    if (member.isKinematic) continue;
    const Simulation::Motion motion = member.simulated->motion();
    // Undoes the division in `Load`: 250 units went in as 2.5 metres.
    member.body->transform().SetPosition(motion.position * kUnitsPerMeter).SetRotation(motion.rotation);
    member.body->velocity = motion.velocity;
    member.body->angularVelocity = motion.angularVelocity;
  }
}

}  // namespace engine
