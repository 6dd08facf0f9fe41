/*
 * Copies a surface into an SDL texture that is smoothed when scaled and blended by its alpha; the
 * surface is not needed afterwards.
 */
#include "platform/render/CardTexture.h"

#include <SDL.h>

#include "platform/pictures/Pixels.h"

namespace platform {

CardTexture::CardTexture(SDL_Renderer& renderer, SDL_Surface& pixels)
    : Texture(SizeOf(pixels)),
      _handle(Own(SDL_CreateTextureFromSurface(&renderer, &pixels), "A texture cannot be made")) {
  SDL_SetTextureScaleMode(_handle.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(_handle.get(), SDL_BLENDMODE_BLEND);
}

}  // namespace platform
