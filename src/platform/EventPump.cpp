/*
 * Drains the SDL queue and sorts events into posted calls, input, window redraws and changes of
 * background state. Pointer positions are turned from window points into canvas coordinates before
 * the input router gets them. Each finger keeps one pointer number from touch to lift, held in a
 * map. Entering the background lets go of held pointers and pauses the runtime, and returning
 * lifts that pause.
 */
#include "platform/EventPump.h"

#include <algorithm>
#include <climits>
#include <ranges>

#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/input/InputRouter.h"
#include "platform/MainThread.h"
#include "platform/Window.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr int kMouse = 0;

}  // namespace

void EventPump::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void EventPump::WaitForEvent(std::chrono::milliseconds limit) {
  // SDL takes the limit as an int, and -1 would mean waiting without end. A negative limit
  // therefore becomes 0, and a huge one INT_MAX.
  const auto milliseconds = std::clamp<std::chrono::milliseconds::rep>(limit.count(), 0, INT_MAX);
  // With a null event SDL leaves what arrived in the queue, so the next Pump still finds it.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
}

void EventPump::WaitForEvent() { SDL_WaitEvent(nullptr); }

void EventPump::Take(const SDL_Event& event) {
  engine::InputRouter& input = _runtime.input();
  // Posted calls travel through the same queue, so they are picked out before the event type is
  // looked at.
  if (MainThread::MakePostedCall(event)) return;
  switch (event.type) {
    case SDL_QUIT: _isClosed = true; break;
    case SDL_APP_WILLENTERBACKGROUND: return SetInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetInBackground(false);
    case SDL_WINDOWEVENT: return TakeWindowEvent(event);
    case SDL_MOUSEMOTION: return input.Move(kMouse, ToCanvas({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TakeMouseButton(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TakeFinger(event);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: return _window.Invalidate();
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) input.Backspace();
  }
}

void EventPump::TakeWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    // Once the focus is gone the matching releases may never arrive, so whatever is held is
    // released now.
    case SDL_WINDOWEVENT_FOCUS_LOST: return _runtime.input().ReleaseAll();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return SetInBackground(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetInBackground(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return _window.Invalidate();
  }
}

void EventPump::TakeMouseButton(const SDL_Event& event) {
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = ToCanvas({event.button.x, event.button.y});
  if (event.type == SDL_MOUSEBUTTONDOWN) return _runtime.input().Press(kMouse, position);
  _runtime.input().Release(kMouse, position);
}

void EventPump::TakeFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
  // A touchpad reports its fingers too, but it already moves the mouse.
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  const int pointer = PointerOf(finger.fingerId);
  // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide becomes 400
  // before the conversion to canvas coordinates.
  const Vec2 position = ToCanvas(Vec2(finger.x, finger.y) * Vec2(_window.size()));
  if (event.type == SDL_FINGERDOWN) return _runtime.input().Press(pointer, position);
  if (event.type == SDL_FINGERMOTION) return _runtime.input().Move(pointer, position);
  _runtime.input().Release(pointer, position);
  // Erased only after the release has been sent, which frees the number for the next finger.
  _pointerOfFinger.erase(finger.fingerId);
}

void EventPump::SetInBackground(bool isInBackground) {
  _isInBackground = isInBackground;
  if (isInBackground) _runtime.input().ReleaseAll();
  _runtime.SetPaused(engine::PauseReason::Background, isInBackground);
  _window.Invalidate();
}

// A finger already in the map keeps its number, because try_emplace does not overwrite. A new one
// gets the lowest free number: with 1 and 3 in use, it becomes 2.
int EventPump::PointerOf(std::int64_t finger) {
  const auto taken = std::views::values(_pointerOfFinger);
  int free = kMouse + 1;
  while (std::ranges::find(taken, free) != taken.end()) ++free;
  return _pointerOfFinger.try_emplace(finger, free).first->second;
}

// The viewport is built from the current window size at each call, so a resize needs no update
// here.
Vec2 EventPump::ToCanvas(Vec2 windowPoint) const { return Viewport(_window.size()).ToCanvas(windowPoint); }

}  // namespace platform
