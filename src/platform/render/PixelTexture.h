#pragma once

#include <cstdint>

#include "platform/Sdl.h"
#include "platform/render/Texture.h"

namespace platform {

/// Pixels that the game draws itself, 32 bits each with alpha, in the layout of `SDL_PIXELFORMAT_ARGB8888`.
class PixelTexture final : public Texture {
 public:
  explicit PixelTexture(Owned<SDL_Surface> pixels);
  PixelTexture(PixelTexture&&) = default;

  SDL_Surface& pixels() const { return *_pixels; }
  /// Tells this texture from any other made in the process, also from one that is later made at the same address: the
  /// painter keeps stretched copies by it.
  std::uint64_t serial() const { return _serial; }

 private:
  Owned<SDL_Surface> _pixels;
  std::uint64_t _serial;
};

}  // namespace platform
