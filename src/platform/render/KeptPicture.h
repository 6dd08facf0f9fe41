#pragma once

#include "platform/render/Texture.h"

namespace platform {

/// What a graphics card shows is gone after each frame, so it draws in a texture that keeps the picture, and copies
/// that to the screen.
class KeptPicture final {
 public:
  explicit KeptPicture(SDL_Renderer& renderer) : _renderer(renderer) {}

  /// Whether the renderer can draw in a texture.
  static bool IsPossible(SDL_Renderer& renderer);

  /// Makes it what is drawn on, of the size of the window. False when it is new, and holds no picture yet.
  bool Select();
  /// Puts it on the screen.
  void Show();

 private:
  SDL_Renderer& _renderer;
  Texture _texture;
};

}  // namespace platform
