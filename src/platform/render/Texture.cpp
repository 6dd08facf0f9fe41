#include "platform/render/Texture.h"

#include <SDL.h>

#include "platform/pictures/Pixels.h"

namespace platform {

Texture::Texture(SDL_Renderer& renderer, SDL_Surface& pixels)
    : handle(Own(SDL_CreateTextureFromSurface(&renderer, &pixels), "A texture cannot be made")), size(SizeOf(pixels)) {
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
}

}  // namespace platform
