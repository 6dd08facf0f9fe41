#pragma once

#include "platform/Sdl.h"
#include "platform/render/Texture.h"

namespace platform {

/// Pixels that the game draws itself, 32 bits each with alpha, in the layout of `SDL_PIXELFORMAT_ARGB8888`.
class PixelTexture final : public Texture {
 public:
  explicit PixelTexture(Owned<SDL_Surface> pixels);
  PixelTexture(PixelTexture&&) = default;

  SDL_Surface& pixels() const { return *_pixels; }

 private:
  Owned<SDL_Surface> _pixels;
};

}  // namespace platform
