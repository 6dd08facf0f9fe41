#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

/// The solver, in metres and without the scene. Its source is the only one that sees Bullet.
class Simulation final {
 public:
  struct Motion {
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
    Vec3 angularVelocity;
  };

  struct BodyPlan {
    const Collider::Shape* shape;  ///< null for a body that touches nothing
    Vec3 scale;                    ///< metres per unit of the shape
    bool isKinematic;
    Motion motion;
  };

  /// Takes part for as long as it lives, which must not be longer than the simulation does.
  class Body {
   public:
    virtual ~Body() = default;

    virtual Motion motion() const = 0;
    virtual void SetMotion(const Motion& motion) = 0;
    virtual void SetGravity(bool usesGravity) = 0;
    virtual void ApplyTorqueImpulse(Vec3 impulse) = 0;
  };

  Simulation();
  ~Simulation();

  std::unique_ptr<Body> AddBody(const BodyPlan& plan);
  void Step(float seconds);

 private:
  struct Solver;

  std::unique_ptr<Solver> _solver;
};

}  // namespace engine
