/*
 * Packs a function and its argument into an SDL event of one registered type, by which waiting
 * calls are later found, dropped or made.
 */
#include "platform/MainThread.h"

#include <SDL.h>

namespace platform::MainThread {
namespace {

Uint32 PostedCallEvent() {
  // Registered once, by whichever thread comes first: a second registration would give another
  // type, and posted calls would go unrecognised.
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

}  // namespace

void Post(void (*call)(void*), void* argument) {
  SDL_Event event{};
  event.type = PostedCallEvent();
  event.user.data1 = reinterpret_cast<void*>(call);
  event.user.data2 = argument;
  SDL_PushEvent(&event);
}

void DropPosted(const void* argument) {
  SDL_FilterEvents(
      [](void* dropped, SDL_Event* event) {
        // 0 takes the event out of the queue, 1 leaves it there.
        return event->type == PostedCallEvent() && event->user.data2 == dropped ? 0 : 1;
      },
      const_cast<void*>(argument));
}

bool MakePostedCall(const SDL_Event& event) {
  // Checked first, since other events hold no function in these bytes.
  if (event.type != PostedCallEvent()) return false;
  reinterpret_cast<void (*)(void*)>(event.user.data1)(event.user.data2);
  return true;
}

}  // namespace platform::MainThread
