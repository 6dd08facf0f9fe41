#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
class Simulation;

/// Moves the running game's rigid bodies. It is made when the first of them stops being kinematic, and it rests
/// whenever none is left to move.
class PhysicsWorld final : public Component {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  static bool Exists() { return static_cast<bool>(_current); }
  static PhysicsWorld& Current();

  /// The body takes part until it stops running. Adding it again changes nothing.
  void Add(RigidBody& body);

 private:
  struct Member;

  void OnCreate() override;
  void OnSimulate() override;
  /// Every frame while a body that is not kinematic takes part.
  bool IsMoving() const override;

  void Load(Member& member);
  void MoveTransforms();

  static inline Handle<PhysicsWorld> _current;

  std::unique_ptr<Simulation> _simulation;
  std::vector<Member> _members;
};

}  // namespace engine
