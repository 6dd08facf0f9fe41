#include "platform/render/Texture.h"

#include <atomic>

#include <SDL.h>

#include "platform/pictures/Pixels.h"

namespace platform {
namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> made = 0;
  return ++made;
}

}  // namespace

Texture::Texture(SDL_Renderer& renderer, SDL_Surface& pixels)
    : handle(Own(SDL_CreateTextureFromSurface(&renderer, &pixels), "A texture cannot be made")),
      size(SizeOf(pixels)),
      serial(NextSerial()) {
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
}

Texture::Texture(Owned<SDL_Surface> pixels)
    : pixels(std::move(pixels)), size(SizeOf(*this->pixels)), serial(NextSerial()) {}

Texture Texture::Target(SDL_Renderer& renderer, std::uint32_t format, engine::Vec2i size) {
  Texture target;
  target.handle.reset(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (!target.handle) return {};
  target.size = size;
  target.serial = NextSerial();
  SDL_SetTextureScaleMode(target.handle.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(target.handle.get(), SDL_BLENDMODE_BLEND);
  return target;
}

}  // namespace platform
