#include "platform/render/KeptPicture.h"

#include <SDL.h>

namespace platform {

bool KeptPicture::IsPossible(SDL_Renderer& renderer) { return SDL_RenderTargetSupported(&renderer); }

bool KeptPicture::Select() {
  SDL_SetRenderTarget(&_renderer, nullptr);  // while a texture is the target, the size would be its own
  engine::Vec2i size(0);
  SDL_GetRendererOutputSize(&_renderer, &size.x, &size.y);
  if (size.x <= 0 || size.y <= 0) return false;  // nothing is drawn then
  const bool isKept = _texture.handle && _texture.size == size;
  if (!isKept) {
    _texture = {};  // first, so that the old and the new are never held at once
    _texture = Texture::Target(_renderer, SDL_PIXELFORMAT_ARGB8888, size);
    SDL_SetTextureBlendMode(_texture.handle.get(), SDL_BLENDMODE_NONE);
  }
  SDL_SetRenderTarget(&_renderer, _texture.handle.get());
  return isKept;
}

void KeptPicture::Show() {
  SDL_SetRenderTarget(&_renderer, nullptr);
  SDL_RenderCopy(&_renderer, _texture.handle.get(), nullptr, nullptr);
  SDL_RenderPresent(&_renderer);
}

}  // namespace platform
