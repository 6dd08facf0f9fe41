#pragma once

#include "platform/Sdl.h"
#include "platform/render/Region.h"
#include "platform/render/Texture.h"

namespace platform {

/// Pixels that the game draws itself, 32 bits each with alpha, in the layout of `SDL_PIXELFORMAT_ARGB8888`.
class PixelTexture final : public Texture {
 public:
  explicit PixelTexture(Owned<SDL_Surface> pixels);
  PixelTexture(PixelTexture&&) = default;

  SDL_Surface& pixels() const { return *_pixels; }
  /// The largest rectangle of texels that are all opaque, from the top left; empty when none is.
  const PixelRect& opaquePart() const { return _opaquePart; }

 private:
  Owned<SDL_Surface> _pixels;
  PixelRect _opaquePart;
};

}  // namespace platform
