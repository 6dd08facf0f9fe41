#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/MainThread.h"
#include "platform/Speaker.h"
#include "support/HeadlessGame.h"

namespace platform {
namespace {

bool IsDeviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

/// Takes the events until the device has closed, or about as long as the longest sound lasts.
bool WaitUntilClosed() {
  for (int waited = 0; IsDeviceOpen() && waited < 3000; waited += 10) {
    for (SDL_Event event; SDL_PollEvent(&event);) MainThread::MakePostedCall(event);
    SDL_Delay(10);
  }
  return !IsDeviceOpen();
}

// An open device wakes for every buffer, also of silence, so it is open only while something plays.
TEST(Speaker, OpensForEachSoundAndClosesWhenAllHaveEnded) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // it plays in real time on no card
  const Subsystem events(SDL_INIT_EVENTS);
  Speaker speaker;
  EXPECT_FALSE(IsDeviceOpen()) << "before any sound";
  const engine::Sound sound{"block_placing", support::DataFolder() / "sounds" / "block_placing.wav"};

  for (int round = 0; round < 2; ++round) {
    speaker.Play(sound, 1, this);
    if (!IsDeviceOpen()) GTEST_SKIP() << "This machine has no sound device, not even a dummy one";
    EXPECT_EQ(Mix_Playing(-1), 1);
    speaker.Play(sound, 1, this);
    EXPECT_TRUE(WaitUntilClosed());
  }

  speaker.Play(sound, 1, this);
  speaker.Stop(this);
  EXPECT_TRUE(WaitUntilClosed()) << "after a stop";

  // Where nothing takes the events, the sounds that end ask for one close in all.
  for (int time = 0; time < 5; ++time) {
    speaker.Play(sound, 1, this);
    speaker.Stop(this);
  }
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1);
}

}  // namespace
}  // namespace platform
