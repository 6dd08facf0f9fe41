#pragma once

#include "core/Engine.h"
#include "engine/system/Time.h"

namespace com::Vantrel {

/// Keeps the beat of a running-out timer. It has no sound to play yet.
class TimerOverSound final : public Component {
 public:
  float elapsedTime() const { return _elapsedTime; }

  void Init() { PlaySound(); }
  void SetTimeInterval(float seconds) { _timeBetweenSounds = seconds; }

  void PlaySound() {
    _elapsedTime += engine::Time::Delta();
    if (_elapsedTime >= _timeBetweenSounds) _elapsedTime = 0;
  }

 private:
  float _timeBetweenSounds = 0;
  float _elapsedTime = 0;
};

}  // namespace com::Vantrel
