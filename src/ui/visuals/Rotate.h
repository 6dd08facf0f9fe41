/*
 * Takes the object's starting rotation as angles in degrees and lowers the z angle from there, so
 * the tilt about x and y is kept.
 */
#pragma once

#include "core/Engine.h"
#include "engine/system/Time.h"

namespace com::Vantrel {

/// Spins its object clockwise.
class Rotate final : public Component {
 public:
  /// In degrees per second.
  explicit Rotate(float speed = 100) : _speed(speed) {}

 private:
  void OnStart() override { _angle = glm::degrees(glm::eulerAngles(transform().rotation())); }

  void OnUpdate() override {
    // The remainder keeps the angle small, and with it the float's precision: -370 becomes -10.
    _angle.z = std::fmod(_angle.z - engine::Time::Delta() * _speed, 360.0f);
    transform().SetRotation(engine::Quat(glm::radians(_angle)));
  }

  Vec3 _angle{0};
  float _speed;
};

}  // namespace com::Vantrel
