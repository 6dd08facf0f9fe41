#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "platform/Sdl.h"

namespace platform {

/// Pixels to draw, smoothed and blended: a graphics card's, or, where the game draws itself, the pixels themselves.
/// A default one has none.
struct Texture {
  Texture() = default;
  Texture(SDL_Renderer& renderer, SDL_Surface& pixels);
  explicit Texture(Owned<SDL_Surface> pixels);

  /// One that the renderer can draw in, of that pixel format. A default one when there is no room for it.
  static Texture Target(SDL_Renderer& renderer, std::uint32_t format, engine::Vec2i size);

  bool IsEmpty() const { return !handle && !pixels; }
  std::size_t bytes() const { return sizeof(std::uint32_t) * size.x * size.y; }

  Owned<SDL_Texture> handle;
  Owned<SDL_Surface> pixels;
  engine::Vec2i size{0};
  /// Tells this texture from any other made in the process, also from one that is later made at the same address.
  std::uint64_t serial = 0;
};

}  // namespace platform
