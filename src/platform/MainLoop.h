#pragma once

#include <chrono>

#include "engine/draw/DrawList.h"
#include "platform/EventPump.h"
#include "platform/SignalAlarm.h"

namespace platform {

/// Steps a game in real time and shows it in the window. It quits once a signal has come (see `QuitOnSignals`).
/// While nothing is due, it rests: it waits for an event, or until the game's next due time, and steps no frame.
class MainLoop final {
 public:
  MainLoop(Window& window, engine::Runtime& runtime);

  /// In the background the game is neither stepped nor drawn.
  void RunFrame();
  /// Returns when the window was closed or a signal came, and the game has quit in order.
  void RunUntilQuit();

 private:
  using Clock = std::chrono::steady_clock;

  void WaitForNextFrame();
  /// Waits for an event, or until the frame that reaches the next due time.
  void Rest();
  double frameSeconds() const;

  Window& _window;
  engine::Runtime& _runtime;
  EventPump _events;
  SignalAlarm _alarm;
  engine::DrawList _list;
  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _nextFrame = _lastFrame;
  bool _hasRested = false;
};

}  // namespace platform
