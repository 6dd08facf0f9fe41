#include "platform/MainLoop.h"

#include <csignal>
#include <thread>
#include <utility>

#include "engine/Runtime.h"
#include "platform/Window.h"

namespace platform {
namespace {

constexpr int kBackgroundFrameRate = 10;
/// Once the picture has stood still for this long, frames come at the slower pace, or as soon as there is input.
constexpr std::chrono::seconds kDozeAfter{2};
constexpr std::chrono::milliseconds kDozingFrame{50};

volatile std::sig_atomic_t wasSignalled = false;

}  // namespace

void QuitOnSignals() {
  wasSignalled = false;
  // A hang-up comes when the terminal that started the game closes, and ends it as an interrupt does.
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, [](int) { wasSignalled = true; });
}

bool IsAskedToQuit() { return wasSignalled; }

MainLoop::MainLoop(Window& window, engine::Runtime& runtime)
    : _window(window), _runtime(runtime), _events(window, runtime) {}

void MainLoop::RunFrame() {
  _events.Pump();
  const Clock::time_point now = Clock::now();
  const std::chrono::duration<float> elapsed = now - std::exchange(_lastFrame, now);
  if (_events.isInBackground()) return;
  _runtime.Step(elapsed.count());
  _runtime.Draw(_list);
  if (_window.Show(_list)) _lastPicture = now;
}

void MainLoop::RunUntilQuit() {
  while (!_events.isClosed() && !wasSignalled) {
    WaitForNextFrame();
    RunFrame();
  }
  _runtime.Quit();
}

void MainLoop::WaitForNextFrame() {
  const int rate = _events.isInBackground() ? kBackgroundFrameRate : std::max(_runtime.targetFrameRate(), 1);
  // A late frame is not made up for with early ones.
  _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
  if (_lastFrame - _lastPicture > kDozeAfter) EventPump::WaitForEvent(kDozingFrame);
  std::this_thread::sleep_until(_nextFrame);
}

}  // namespace platform
