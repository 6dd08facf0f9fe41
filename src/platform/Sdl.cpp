/*
 * Starts and ends SDL's subsystems, frees its objects and silences standard error while drivers
 * are tried. Each subsystem starts under a QuietProbing, whose count and saved descriptor are
 * shared by the whole process under one mutex.
 */
#include "platform/Sdl.h"

#include <mutex>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace platform {
namespace {

std::mutex quietMutex;
int quietProbes = 0;
int standardError = -1;  ///< while standard error is closed

bool Start(unsigned subsystem) {
  const QuietProbing quiet;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(subsystem) == 0;
}

}  // namespace

void SdlDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void ThrowSdlError(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

void ConfigureVideo() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool HasDisplay() {
  const char* const driver = SDL_GetCurrentVideoDriver();
  // The driver is null until video has started, which counts as no display.
  return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

Subsystem::Subsystem(unsigned flag) : _flag(flag), _isStarted(Start(flag)) {}

Subsystem::~Subsystem() {
  if (_isStarted) SDL_QuitSubSystem(_flag);
  // A mask of 0 asks for every started subsystem, so SDL shuts down once none is left, even when
  // this one never started.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

QuietProbing::QuietProbing() {
  const std::lock_guard lock(quietMutex);
  // Only the first probe redirects: two that overlap take the count through 1, 2, 1, 0, and the
  // saved descriptor comes back at 0.
  if (quietProbes++ > 0) return;
  standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietProbing::~QuietProbing() {
  const std::lock_guard lock(quietMutex);
  if (--quietProbes > 0) return;
  dup2(standardError, STDERR_FILENO);
  close(standardError);
}

}  // namespace platform
