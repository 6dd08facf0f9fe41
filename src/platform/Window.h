#pragma once

#include "engine/draw/DrawList.h"
#include "platform/Sdl.h"
#include "platform/render/Renderer.h"

namespace platform {

/// The game's window: portrait, resizable, and hidden until there is something to show.
class Window final {
 public:
  static constexpr std::chrono::milliseconds kLoadTimePerFrame{4};

  /// Throws when there is no display.
  explicit Window(const GameData& data);

  /// Once a frame. Draws only what would change on the screen, and tells whether anything did.
  bool Show(const engine::DrawList& list);
  /// The next `Show` draws everything.
  void Invalidate() { _renderer.Forget(); }

  /// In the units of mouse positions, which on a dense screen are larger than pixels.
  engine::Vec2i size() const;

 private:
  void Present(const Region& changed);

  Subsystem _video;
  Owned<SDL_Window> _window;
  Renderer _renderer;
  bool _hasAppeared = false;
};

}  // namespace platform
