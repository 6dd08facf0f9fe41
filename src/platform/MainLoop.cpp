#include "platform/MainLoop.h"

#include <cmath>
#include <thread>
#include <utility>

#include "engine/Runtime.h"
#include "platform/Window.h"

namespace platform {

MainLoop::MainLoop(Window& window, engine::Runtime& runtime)
    : _window(window), _runtime(runtime), _events(window, runtime) {}

// After a rest the frame is no longer than one at the target rate, and the time before it passes without a frame.
// That time passes before the events are taken, since input is due at once.
void MainLoop::RunFrame() {
  const Clock::time_point now = Clock::now();
  const double elapsed = std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
  const double frame = std::exchange(_hasRested, false) ? std::min(elapsed, frameSeconds()) : elapsed;
  _runtime.Rest(elapsed - frame);
  _events.Pump();
  if (_events.isInBackground()) return;
  _runtime.Step(static_cast<float>(frame));
  _runtime.Draw(_list);
  _window.Show(_list);
}

void MainLoop::RunUntilQuit() {
  while (!_events.isClosed() && !IsAskedToQuit()) {
    WaitForNextFrame();
    RunFrame();
  }
  _runtime.Quit();
}

void MainLoop::WaitForNextFrame() {
  const bool isDueNow = _runtime.NextDue() <= _runtime.now() + frameSeconds();
  if (_events.isInBackground() || !isDueNow) return Rest();
  // A late frame is not made up for with early ones.
  _nextFrame =
      std::max(_nextFrame + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds())),
               Clock::now());
  std::this_thread::sleep_until(_nextFrame);
}

void MainLoop::Rest() {
#ifndef NDEBUG
  // The frame is the game's time, so the real time that the next frame measures begins after it.
  if (!_events.isInBackground()) {
    if (_runtime.StepBeforeRest(static_cast<float>(frameSeconds()), _list)) _window.Show(_list);
    _lastFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds()));
  }
#endif
  const double untilDue = _runtime.NextDue() - _runtime.now();
  if (_events.isInBackground() || std::isinf(untilDue)) {
    EventPump::WaitForEvent();
  } else {
    const std::chrono::duration<double, std::milli> wait =
        std::chrono::duration<double>(untilDue) - (Clock::now() - _lastFrame);
    EventPump::WaitForEvent(std::chrono::milliseconds(static_cast<long>(std::ceil(wait.count()))));
  }
  _hasRested = true;
  _nextFrame = Clock::now();
}

double MainLoop::frameSeconds() const { return 1.0 / std::max(_runtime.targetFrameRate(), 1); }

}  // namespace platform
