#pragma once

#include <functional>

#include "platform/Sdl.h"

namespace platform {

/// The first device that can rumble, if there is one.
class RumbleMotor final {
 public:
  RumbleMotor();

  void Tap() const {
    if (_tap) _tap();
  }

 private:
  Subsystem _haptics;  // closes the device
  std::function<void()> _tap;
};

}  // namespace platform
