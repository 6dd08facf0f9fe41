#include "platform/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Math.h"
#include "engine/system/Log.h"
#include "platform/MainThread.h"

namespace platform {
namespace {

constexpr int kAnyGroup = -1;
constexpr int kAllChannels = -1;

/// The mixer tells of an ended sound without saying whose, and there is one device.
Speaker* current = nullptr;

/// In the format that the sounds are imported in, so that loading one converts nothing.
bool OpenDevice() {
  constexpr int kSampleRate = 44100;
  constexpr int kBufferSamples = 1024;
  const QuietProbing quiet;
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, /*channels=*/1, kBufferSamples, nullptr, 0) == 0;
}

}  // namespace

Speaker::Speaker() : _audio(SDL_INIT_AUDIO), _hasDevice(_audio && OpenDevice()), _isOpen(_hasDevice) {
  current = this;
  if (!_hasDevice) {
    engine::Log("Playing without sound: {}", SDL_GetError());
    return;
  }
  Mix_CloseAudio();  // until the first sound
  _isOpen = false;
}

Speaker::~Speaker() {
  _samples.clear();
  if (_isOpen) Mix_CloseAudio();
  MainThread::DropPosted(this);
  current = nullptr;
}

void Speaker::Play(const engine::Sound& sound, float volume, const void* source) {
  Mix_Chunk* samples = Open() ? SamplesOf(sound) : nullptr;
  if (!samples) return;
  const int idle = Mix_GroupAvailable(kAnyGroup);
  const int channel = idle >= 0 ? idle : std::max(Mix_GroupOldest(kAnyGroup), 0);
  Mix_Volume(channel, static_cast<int>(engine::Clamp01(volume) * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel, samples, /*loops=*/0);
  _sourceOfChannel[channel] = source;
}

void Speaker::Stop(const void* source) {
  for (int channel = 0; _isOpen && channel < kChannels; ++channel) {
    if (_sourceOfChannel[channel] == source) Mix_HaltChannel(channel);
  }
}

// The device is closed on the main thread: closing it from its own thread, where the mixer calls back, would wait for
// that thread to end.
void Speaker::CloseIfSilent(void* speaker) {
  auto& self = *static_cast<Speaker*>(speaker);
  self._isClosePosted = false;  // first, so that a sound that ends meanwhile asks again
  if (!self._isOpen || Mix_Playing(kAllChannels) > 0) return;
  Mix_CloseAudio();
  self._isOpen = false;
}

bool Speaker::Open() {
  if (_isOpen || !_hasDevice) return _isOpen;
  _isOpen = OpenDevice();
  if (!_isOpen) {
    engine::LogError("The sound card could not be opened again: {}", SDL_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ChannelFinished([](int) {
    if (current && !current->_isClosePosted.exchange(true)) MainThread::Post(&Speaker::CloseIfSilent, current);
  });
  _sourceOfChannel.fill(nullptr);
  return true;
}

Mix_Chunk* Speaker::SamplesOf(const engine::Sound& sound) {
  const auto [entry, isNew] = _samples.try_emplace(sound.name);
  if (isNew) entry->second.reset(Mix_LoadWAV(sound.file.c_str()));
  if (isNew && !entry->second) engine::LogError("{}: {}", sound.file.string(), SDL_GetError());
  return entry->second.get();
}

}  // namespace platform
