#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "platform/Sdl.h"

namespace platform {

/// Pixels that a renderer can draw, smoothed and blended. A default one has none.
struct Texture {
  Texture() = default;
  Texture(SDL_Renderer& renderer, SDL_Surface& pixels);

  /// One that the renderer can draw in, of that pixel format. A default one when there is no room for it.
  static Texture Target(SDL_Renderer& renderer, std::uint32_t format, engine::Vec2i size);

  std::size_t bytes() const { return sizeof(std::uint32_t) * size.x * size.y; }

  Owned<SDL_Texture> handle;
  engine::Vec2i size{0};
  /// Then, drawn untinted, it covers what is below it, and needs no blending.
  bool isOpaque = false;
  /// Tells this texture from any other made in the process, also from one that is later made at the same address.
  std::uint64_t serial = 0;
};

}  // namespace platform
