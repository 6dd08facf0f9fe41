#pragma once

#include "engine/base/Math.h"
#include "platform/Sdl.h"

namespace platform {

/// Pixels that a renderer can draw, smoothed and blended. A default one has none.
struct Texture {
  Texture() = default;
  Texture(SDL_Renderer& renderer, SDL_Surface& pixels);

  std::size_t bytes() const { return sizeof(std::uint32_t) * size.x * size.y; }

  Owned<SDL_Texture> handle;
  engine::Vec2i size{0};
};

}  // namespace platform
