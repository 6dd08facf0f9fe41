/*
 * Picks a haptic device once, in the constructor, and captures it in a closure, so that a tap with
 * no device does nothing.
 */
#include "platform/RumbleMotor.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr float kTapStrength = 0.3f;
constexpr Uint32 kTapMilliseconds = 25;

SDL_Haptic* OpenFirstThatRumbles() {
  for (int index = 0; index < SDL_NumHaptics(); ++index) {
    SDL_Haptic* device = SDL_HapticOpen(index);
    if (device && SDL_HapticRumbleInit(device) == 0) return device;
    // One that opens but cannot rumble is closed before the next is tried.
    if (device) SDL_HapticClose(device);
  }
  return nullptr;
}

}  // namespace

RumbleMotor::RumbleMotor() : _haptics(SDL_INIT_HAPTIC) {
  SDL_Haptic* device = _haptics ? OpenFirstThatRumbles() : nullptr;
  if (device) _tap = [device] { SDL_HapticRumblePlay(device, kTapStrength, kTapMilliseconds); };
}

}  // namespace platform
