#pragma once

#include "platform/Sdl.h"

/// Calls that another thread has made on the main thread, through SDL's queue of events. It needs SDL's events alone,
/// so that a sound or a signal can reach the main thread without knowing the window.
namespace platform::MainThread {

/// Has the call made on the main thread as it takes its events. Safe from any thread, also the sound card's.
void Post(void (*call)(void*), void* argument);
/// Drops the posted calls with this argument that wait.
void DropPosted(const void* argument);
/// Makes the call when the event is a posted one, and says whether it was.
bool MakePostedCall(const SDL_Event& event);

}  // namespace platform::MainThread
