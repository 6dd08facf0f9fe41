#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Places are in world units. Speeds, impulses and reaches are metric, as is gravity.
inline constexpr float kUnitsPerMeter = 100;

/// A body of one kilogram. A kinematic one follows its transform and only pushes others; any other moves its transform.
class RigidBody final : public Component {
 public:
  explicit RigidBody(bool isKinematic = false) : _isKinematic(isKinematic) {}

  bool usesGravity = true;
  Vec3 velocity{0};         ///< metres per second
  Vec3 angularVelocity{0};  ///< radians per second

  bool isKinematic() const { return _isKinematic; }
  void SetKinematic(bool isKinematic);

  /// Pushes the body away from a point `upwardModifier` metres below the centre. The strength falls evenly to nothing
  /// at `radius` metres from the centre; without a positive radius it does not fall. Kinematic bodies ignore impulses.
  void AddExplosionImpulse(float strength, Vec3 center, float radius, float upwardModifier);
  /// Takes effect in the next step, when the body's shape is known.
  void AddTorqueImpulse(Vec3 impulse);

 private:
  friend class PhysicsWorld;

  void OnEnable() override { JoinWorld(); }
  void JoinWorld();

  bool _isKinematic;
  Vec3 _torqueImpulse{0};
};

}  // namespace engine
