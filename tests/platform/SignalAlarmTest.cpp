#include <atomic>
#include <csignal>
#include <memory>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/Sdl.h"
#include "platform/SignalAlarm.h"

namespace platform {
namespace {

constexpr int kMoreThanAPipeHolds = 100'000;  // bytes: a pipe holds 64 KiB unless it was made larger

// Once an alarm has gone, nothing reads its pipe. A signal's handler that waited for room there would never return.
TEST(SignalAlarm, RingingNeverWaitsOnAFullPipeAndTheNextAlarmStillWakesTheLoop) {
  const Subsystem events(SDL_INIT_EVENTS);
  QuitOnSignals();
  { const SignalAlarm gone; }

  const auto isDone = std::make_shared<std::atomic<bool>>(false);
  std::thread([isDone] {
    for (int ring = 0; ring < kMoreThanAPipeHolds; ++ring) SignalAlarm::Ring();
    *isDone = true;
  }).detach();  // a ring that waits for ever takes its thread along
  for (int waited = 0; !*isDone && waited < 60'000; waited += 10) SDL_Delay(10);
  ASSERT_TRUE(*isDone) << "a ring waited on the full pipe";

  {
    const SignalAlarm alarm;  // and it stops although the pipe was full
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::raise(SIGINT);
    EXPECT_TRUE(IsAskedToQuit());
    EXPECT_EQ(SDL_WaitEventTimeout(nullptr, 10'000), 1) << "a ring woke the wait";
  }
  QuitOnSignals();  // so that the tests after it start as a fresh program does, unasked
  EXPECT_FALSE(IsAskedToQuit());
}

}  // namespace
}  // namespace platform
