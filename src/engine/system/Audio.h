#pragma once

#include <filesystem>
#include <string>

#include "engine/Fwd.h"
#include "engine/scene/Component.h"

namespace engine {

struct Sound {
  std::string name;
  std::filesystem::path file;
};

/// The speaker and the rumble motor.
class FeedbackDevice {
 public:
  virtual ~FeedbackDevice() = default;

  /// Sounds overlap. `source` only tells apart whose sounds `Stop` ends.
  virtual void Play(const Sound& sound, float volume, const void* source) = 0;
  virtual void Stop(const void* source) = 0;
  virtual void Rumble() = 0;
};

class AudioSource final : public Component {
 public:
  explicit AudioSource(SoundRef sound = nullptr) : _sound(std::move(sound)) {}

  /// Plays the source's own sound, if it has one.
  void Play();
  void PlayOnce(const Sound& sound, float volume);
  void Stop();

 private:
  SoundRef _sound;
};

/// A light tap, where the device can give one.
void PlayLightHaptic();

}  // namespace engine
