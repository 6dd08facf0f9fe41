#pragma once

#include <memory>

#include "engine/system/Audio.h"

struct SDL_Thread;

namespace platform {

struct SpeakerMailbox;

/// The sound card, or silence where there is none. The device is open only while something plays, since an open one
/// wakes for every buffer, also of silence, and a paused one too.
///
/// Opening, feeding and closing the device may wait on a sound server, for as long as it hangs. So the device has a
/// thread of its own, and the caller only leaves requests for it: a stalled server makes a sound late or silent, and
/// never costs the game a frame, a drop or its quit.
class Speaker final {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  /// Waits a moment for the device to close, and otherwise leaves the sound's thread to the end of the program.
  ~Speaker();

  /// With every channel busy, the sound that began first makes way.
  void Play(const engine::Sound& sound, float volume, const void* source);
  void Stop(const void* source);

 private:
  std::shared_ptr<SpeakerMailbox> _mailbox;
  SDL_Thread* _thread;  ///< none where no thread could start, and then silent
};

}  // namespace platform
