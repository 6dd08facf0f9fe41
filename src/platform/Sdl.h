#pragma once

#include <memory>
#include <string_view>

// Only declared, so that no header of this layer brings SDL to the layers above.
struct Mix_Chunk;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace platform {

struct SdlDeleter {
  void operator()(Mix_Chunk* chunk) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Throws "WHAT: SDL's reason".
[[noreturn]] void ThrowSdlError(std::string_view what);

/// Takes over what an SDL call has made, and throws when it has made nothing.
template <class T>
Owned<T> Own(T* made, std::string_view whatFailed) {
  if (!made) ThrowSdlError(whatFailed);
  return Owned<T>(made);
}

/// Keeps one of SDL's subsystems started, if it can be.
class Subsystem final {
 public:
  explicit Subsystem(unsigned flag);
  Subsystem(const Subsystem&) = delete;
  ~Subsystem();

  explicit operator bool() const { return _isStarted; }

 private:
  unsigned _flag;
  bool _isStarted;
};

/// Sets what both of the game's windows need of SDL's video, before it starts: a window's pixels are drawn on
/// directly, rather than through OpenGL, for which SDL would make the window anew and lose a close that reached the
/// first; and a click that brings the focus also acts, rather than being dropped.
void ConfigureVideo();

/// Whether SDL's video, once started, shows on a display. Without one SDL falls back on drivers that show nothing, on
/// which no one could see or close a window.
bool HasDisplay();

/// Closes standard error while one lives, on any thread. System libraries complain there about every driver that SDL
/// merely tries. The sound probes on a thread of its own, at the same time as the game does, and standard error comes
/// back only once the last has ended.
class QuietProbing final {
 public:
  QuietProbing();
  QuietProbing(const QuietProbing&) = delete;
  ~QuietProbing();
};

}  // namespace platform
