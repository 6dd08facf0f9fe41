#pragma once

#include <array>
#include <map>

#include "engine/system/Audio.h"
#include "platform/Sdl.h"

namespace platform {

/// The sound card, or silence where there is none. The device is open only while something plays, since an open one
/// wakes for every buffer, also of silence, and a paused one too.
class Speaker final {
 public:
  Speaker();
  ~Speaker();

  /// With every channel busy, the sound that began first makes way.
  void Play(const engine::Sound& sound, float volume, const void* source);
  void Stop(const void* source);

 private:
  static constexpr int kChannels = 16;

  /// On the main thread, after a sound has ended.
  static void CloseIfSilent(void* speaker);

  bool Open();
  Mix_Chunk* SamplesOf(const engine::Sound& sound);

  Subsystem _audio;
  bool _hasDevice;
  bool _isOpen;
  std::map<std::string, Owned<Mix_Chunk>> _samples;
  std::array<const void*, kChannels> _sourceOfChannel{};
};

}  // namespace platform
