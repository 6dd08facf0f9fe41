#pragma once

#include <chrono>
#include <cstdint>
#include <map>

#include "engine/base/Math.h"
#include "platform/Sdl.h"

namespace engine {
class Runtime;
}

namespace platform {

class Window;

/// Hands the system's events to the game, and makes the calls posted to the main thread. The mouse is pointer 0, and
/// fingers count from 1.
class EventPump final {
 public:
  EventPump(Window& window, engine::Runtime& runtime) : _window(window), _runtime(runtime) {}

  /// Takes all that is waiting.
  void Pump();
  /// Returns as soon as there is something to take, or after the limit.
  static void WaitForEvent(std::chrono::milliseconds limit);
  static void WaitForEvent();

  bool isClosed() const { return _isClosed; }
  bool isInBackground() const { return _isInBackground; }

 private:
  void Take(const SDL_Event& event);
  void TakeWindowEvent(const SDL_Event& event);
  void TakeMouseButton(const SDL_Event& event);
  void TakeFinger(const SDL_Event& event);
  void SetInBackground(bool isInBackground);

  int PointerOf(std::int64_t finger);
  engine::Vec2 ToCanvas(engine::Vec2 windowPoint) const;

  Window& _window;
  engine::Runtime& _runtime;
  std::map<std::int64_t, int> _pointerOfFinger;
  bool _isClosed = false;
  bool _isInBackground = false;
};

}  // namespace platform
