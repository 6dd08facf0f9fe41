#pragma once

#include <optional>

#include "platform/RumbleMotor.h"
#include "platform/Speaker.h"

namespace platform {

/// Silent and still until it is opened. Looking for devices takes a while, so that waits for the first picture.
class DesktopFeedback final : public engine::FeedbackDevice {
 public:
  void Open() {
    _speaker.emplace();
    _motor.emplace();
  }

  void Play(const engine::Sound& sound, float volume, const void* source) override {
    if (_speaker) _speaker->Play(sound, volume, source);
  }

  void Stop(const void* source) override {
    if (_speaker) _speaker->Stop(source);
  }

  void Rumble() override {
    if (_motor) _motor->Tap();
  }

 private:
  std::optional<Speaker> _speaker;
  std::optional<RumbleMotor> _motor;
};

}  // namespace platform
