#include "platform/Speaker.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Math.h"
#include "engine/system/Log.h"
#include "platform/Sdl.h"

namespace platform {

/// What passes between the game's thread and the sound's. Neither holds the lock over a call into SDL: the device's
/// own thread takes it too, to tell of an ended sound, while it holds SDL's lock of the device.
struct SpeakerMailbox {
  struct Request {
    std::optional<engine::Sound> sound;  ///< none to stop the source's sounds
    float volume = 0;
    const void* source = nullptr;
  };
  /// The game's log is written on the game's thread alone.
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Request> requests;
  std::vector<Line> lines;
  bool hasSoundEnded = false;
  bool isQuitting = false;
  bool hasClosed = false;  ///< the device, for good, and the sound's thread is ending
};

namespace {

using Request = SpeakerMailbox::Request;

constexpr int kChannels = 16;
constexpr int kAnyGroup = -1;
constexpr int kAllChannels = -1;
/// As many as can sound at once. Those that wait behind a stalled server would sound all together once it wakes.
constexpr std::size_t kMostWaiting = kChannels;
/// A close takes well under this. One that hangs on a server does not keep the game from ending.
constexpr std::chrono::seconds kCloseWait{1};

/// The mixer tells of an ended sound without saying whose, and there is one device.
std::atomic<SpeakerMailbox*> listener = nullptr;

/// In the format that the sounds are imported in, so that loading one converts nothing.
bool OpenDevice() {
  constexpr int kSampleRate = 44100;
  constexpr int kBufferSamples = 1024;
  const QuietProbing quiet;
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, /*channels=*/1, kBufferSamples, nullptr, 0) == 0;
}

// On the device's thread, holding SDL's lock of it, or on the sound's thread as it halts a channel.
void TellSoundEnded(int /*channel*/) {
  SpeakerMailbox* mailbox = listener;
  if (!mailbox) return;
  const std::lock_guard lock(mailbox->mutex);
  mailbox->hasSoundEnded = true;
  mailbox->changed.notify_all();
}

void Tell(SpeakerMailbox& mailbox, engine::LogLevel level, std::string text) {
  const std::lock_guard lock(mailbox.mutex);
  mailbox.lines.push_back({level, std::move(text)});
}

/// The audio subsystem and the device, on the sound's thread alone.
class Device final {
 public:
  explicit Device(SpeakerMailbox& mailbox);
  Device(const Device&) = delete;
  ~Device();

  void Take(const Request& request);
  void CloseIfSilent();

 private:
  bool Open();
  Mix_Chunk* SamplesOf(const engine::Sound& sound);

  SpeakerMailbox& _mailbox;
  /// Started only while the device is open: once started, SDL's audio keeps a thread that wakes ten times a second to
  /// look for new devices, where no sound server tells of them.
  std::optional<Subsystem> _audio;
  bool _hasDevice;
  bool _isOpen;
  std::map<std::string, Owned<Mix_Chunk>> _samples;
  std::array<const void*, kChannels> _sourceOfChannel{};
};

Device::Device(SpeakerMailbox& mailbox)
    : _mailbox(mailbox),
      _audio(std::in_place, SDL_INIT_AUDIO),
      _hasDevice(*_audio && OpenDevice()),
      _isOpen(_hasDevice) {
  listener = &mailbox;
  if (_hasDevice) {
    Mix_CloseAudio();  // until the first sound
  } else {
    Tell(_mailbox, engine::LogLevel::Info, fmt::format("Playing without sound: {}", SDL_GetError()));
  }
  _isOpen = false;
  _audio.reset();
}

Device::~Device() {
  _samples.clear();
  if (_isOpen) Mix_CloseAudio();
  SpeakerMailbox* mine = &_mailbox;
  listener.compare_exchange_strong(mine, nullptr);
}

void Device::Take(const Request& request) {
  if (!request.sound) {
    for (int channel = 0; _isOpen && channel < kChannels; ++channel) {
      if (_sourceOfChannel[channel] == request.source) Mix_HaltChannel(channel);
    }
    return;
  }
  Mix_Chunk* samples = Open() ? SamplesOf(*request.sound) : nullptr;
  if (!samples) return;
  const int idle = Mix_GroupAvailable(kAnyGroup);
  const int channel = idle >= 0 ? idle : std::max(Mix_GroupOldest(kAnyGroup), 0);
  Mix_Volume(channel, static_cast<int>(engine::Clamp01(request.volume) * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel, samples, /*loops=*/0);
  _sourceOfChannel[channel] = request.source;
}

// Not on the device's own thread, where the mixer tells of an ended sound: closing waits for that thread to end.
void Device::CloseIfSilent() {
  if (!_isOpen || Mix_Playing(kAllChannels) > 0) return;
  Mix_CloseAudio();
  _isOpen = false;
  _audio.reset();
}

bool Device::Open() {
  if (_isOpen || !_hasDevice) return _isOpen;
  if (!_audio) _audio.emplace(SDL_INIT_AUDIO);
  _isOpen = *_audio && OpenDevice();
  if (!_isOpen) {
    _audio.reset();
    Tell(_mailbox, engine::LogLevel::Error,
         fmt::format("The sound card could not be opened again: {}", SDL_GetError()));
    return false;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ChannelFinished(&TellSoundEnded);
  _sourceOfChannel.fill(nullptr);
  return true;
}

Mix_Chunk* Device::SamplesOf(const engine::Sound& sound) {
  const auto [entry, isNew] = _samples.try_emplace(sound.name);
  if (isNew) entry->second.reset(Mix_LoadWAV(sound.file.c_str()));
  if (isNew && !entry->second) {
    Tell(_mailbox, engine::LogLevel::Error, fmt::format("{}: {}", sound.file.string(), SDL_GetError()));
  }
  return entry->second.get();
}

/// Sleeps while there is nothing to do, so that a silent game wakes no thread.
void Serve(SpeakerMailbox& mailbox) {
  Device device(mailbox);
  for (;;) {
    std::deque<Request> requests;
    {
      std::unique_lock lock(mailbox.mutex);
      mailbox.changed.wait(lock,
                           [&] { return mailbox.isQuitting || mailbox.hasSoundEnded || !mailbox.requests.empty(); });
      if (mailbox.isQuitting) return;
      requests.swap(mailbox.requests);
      mailbox.hasSoundEnded = false;
    }
    for (const Request& request : requests) device.Take(request);
    device.CloseIfSilent();
  }
}

// The mailbox is held here as well, since the game may have let it go while this hung on the server. An SDL thread,
// rather than a plain one, so that SDL frees what it keeps for the thread, and signals go to the game's thread.
int RunSoundThread(void* held) {
  const std::unique_ptr<std::shared_ptr<SpeakerMailbox>> mailbox(static_cast<std::shared_ptr<SpeakerMailbox>*>(held));
  Serve(**mailbox);
  const std::lock_guard lock((*mailbox)->mutex);
  (*mailbox)->hasClosed = true;
  (*mailbox)->changed.notify_all();
  return 0;
}

SDL_Thread* StartSoundThread(const std::shared_ptr<SpeakerMailbox>& mailbox) {
  auto held = std::make_unique<std::shared_ptr<SpeakerMailbox>>(mailbox);
  SDL_Thread* thread = SDL_CreateThread(&RunSoundThread, "sound", held.get());
  if (thread) {
    held.release();
  } else {
    engine::Log("Playing without sound: {}", SDL_GetError());
  }
  return thread;
}

/// What the sound's thread has to tell, written on the game's thread.
void LogWhatHappened(SpeakerMailbox& mailbox) {
  std::vector<SpeakerMailbox::Line> lines;
  {
    const std::lock_guard lock(mailbox.mutex);
    lines.swap(mailbox.lines);
  }
  for (const auto& [level, text] : lines) engine::WriteLog(level, text);
}

void Leave(SpeakerMailbox& mailbox, Request request) {
  {
    const std::lock_guard lock(mailbox.mutex);
    if (mailbox.requests.size() == kMostWaiting) mailbox.requests.pop_front();
    mailbox.requests.push_back(std::move(request));
  }
  mailbox.changed.notify_all();
  LogWhatHappened(mailbox);
}

}  // namespace

Speaker::Speaker() : _mailbox(std::make_shared<SpeakerMailbox>()), _thread(StartSoundThread(_mailbox)) {}

// The game has saved before this: waiting here may keep the window up a moment longer, but loses nothing.
Speaker::~Speaker() {
  if (!_thread) return;
  std::unique_lock lock(_mailbox->mutex);
  _mailbox->isQuitting = true;
  _mailbox->changed.notify_all();
  const bool hasClosed = _mailbox->changed.wait_for(lock, kCloseWait, [this] { return _mailbox->hasClosed; });
  lock.unlock();
  // A thread that hangs on the server might never be joined. It holds nothing of the game's, so the program may end
  // under it.
  if (hasClosed) {
    SDL_WaitThread(_thread, nullptr);
  } else {
    SDL_DetachThread(_thread);
  }
  LogWhatHappened(*_mailbox);
}

void Speaker::Play(const engine::Sound& sound, float volume, const void* source) {
  Leave(*_mailbox, {.sound = sound, .volume = volume, .source = source});
}

void Speaker::Stop(const void* source) { Leave(*_mailbox, {.source = source}); }

}  // namespace platform
