#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/Sdl.h"
#include "platform/Speaker.h"
#include "support/HeadlessGame.h"

namespace platform {
namespace {

bool IsDeviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }
/// Neither the device is open nor SDL's audio started, whose thread wakes to look for new devices where no sound server
/// tells of them.
bool IsSilent() { return !IsDeviceOpen() && SDL_WasInit(SDL_INIT_AUDIO) == 0; }

/// Whether the condition comes to hold within far longer than even a busy machine needs.
bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return condition();
}

engine::Sound SoundNamed(const std::string& name) { return {name, support::DataFolder() / "sounds" / (name + ".wav")}; }

/// Hangs the device's thread as it mixes, holding SDL's lock of the device, as a sound server that stops hangs the
/// thread that writes to it.
class HungDevice final {
 public:
  HungDevice() {
    Mix_SetPostMix(&Hang, this);
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _isHanging; });
  }
  HungDevice(const HungDevice&) = delete;
  ~HungDevice() {
    LetGo();
    Mix_SetPostMix(nullptr, nullptr);
  }

  void LetGo() {
    const std::lock_guard lock(_mutex);
    _isLetGo = true;
    _changed.notify_all();
  }

 private:
  static void Hang(void* device, Uint8* /*stream*/, int /*bytes*/) {
    auto& self = *static_cast<HungDevice*>(device);
    std::unique_lock lock(self._mutex);
    self._isHanging = true;
    self._changed.notify_all();
    self._changed.wait(lock, [&] { return self._isLetGo; });
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  bool _isHanging = false;
  bool _isLetGo = false;
};

class SpeakerTest : public testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // it plays in real time on no card
    const Subsystem audio(SDL_INIT_AUDIO);
    if (!audio || Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
      GTEST_SKIP() << "This machine has no sound device, not even a dummy one";
    }
    Mix_CloseAudio();
  }

  const Subsystem _events{SDL_INIT_EVENTS};
  const engine::Sound _short = SoundNamed("block_placing");
  const engine::Sound _long = SoundNamed("win");
};

// An open device wakes for every buffer, also of silence, so it is open only while something plays, and so is SDL's
// audio. It closes with no help from the caller, whose thread takes no part in the device.
TEST_F(SpeakerTest, OpensForEachSoundAndClosesByItselfWhenAllHaveEnded) {
  Speaker speaker;
  for (int round = 0; round < 2; ++round) {
    speaker.Play(_short, 1, this);
    speaker.Play(_short, 1, this);
    EXPECT_TRUE(Eventually(IsDeviceOpen)) << "round " << round;
    EXPECT_TRUE(Eventually(IsSilent)) << "round " << round;
  }

  speaker.Play(_long, 1, this);
  ASSERT_TRUE(Eventually(IsDeviceOpen));
  speaker.Stop(this);
  EXPECT_TRUE(Eventually(IsSilent)) << "after a stop";
}

// Nor does a device that hangs keep the caller waiting: to play, to stop or to be done with the speaker.
TEST_F(SpeakerTest, NeverKeepsTheCallerWaitingOnAHungDevice) {
  auto speaker = std::make_unique<Speaker>();
  speaker->Play(_long, 1, this);
  ASSERT_TRUE(Eventually(IsDeviceOpen));
  HungDevice hung;

  std::atomic<bool> hasReturned = false;
  std::thread caller([&] {
    speaker->Play(_short, 1, this);
    speaker->Stop(this);
    speaker->Play(_long, 1, nullptr);
    speaker.reset();
    hasReturned = true;
  });
  EXPECT_TRUE(Eventually([&] { return hasReturned.load(); }));
  hung.LetGo();
  caller.join();
  // The sound's thread, left behind, closes the device once it is let go.
  EXPECT_TRUE(Eventually([] { return SDL_WasInit(SDL_INIT_AUDIO) == 0; }));
}

}  // namespace
}  // namespace platform
