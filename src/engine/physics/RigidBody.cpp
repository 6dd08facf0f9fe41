/*
 * Turns explosions into an immediate change of velocity, but collects torque until `PhysicsWorld`
 * takes it, and enters the body into that world when needed.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr Vec3 kUp{0, 1, 0};

}  // namespace

void RigidBody::SetKinematic(bool isKinematic) {
  _isKinematic = isKinematic;
  // Torque collected before the switch must not act after it.
  _torqueImpulse = Vec3(0);
  if (IsRunning()) JoinWorld();
}

void RigidBody::AddExplosionImpulse(float strength, Vec3 center, float radius, float upwardModifier) {
  if (_isKinematic) return;
  const Vec3 fromCenter = (transform().position() - center) / kUnitsPerMeter;
  // One metre from the centre with a radius of 4 leaves 0.75 of the strength. The upward modifier
  // does not count towards this distance.
  const float share = radius > 0 ? Clamp01(1 - glm::length(fromCenter) / radius) : 1;
  const Vec3 away = fromCenter + kUp * upwardModifier;
  // Normalizing a zero vector would give NaN, hence the fallback to straight up.
  velocity += (glm::length(away) > 0 ? glm::normalize(away) : kUp) * strength * share;
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
  if (!_isKinematic) _torqueImpulse += impulse;
}

// Kinematic bodies alone have nothing to simulate, so they do not call a world into being.
void RigidBody::JoinWorld() {
  if (!_isKinematic || PhysicsWorld::Exists()) PhysicsWorld::Current().Add(*this);
}

}  // namespace engine
