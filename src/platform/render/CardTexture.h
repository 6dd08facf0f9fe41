#pragma once

#include "platform/Sdl.h"
#include "platform/render/Texture.h"

namespace platform {

/// A graphics card's copy of some pixels, which it smooths as it stretches them.
class CardTexture final : public Texture {
 public:
  /// Throws when the card has no room for it.
  CardTexture(SDL_Renderer& renderer, SDL_Surface& pixels);

  SDL_Texture& handle() const { return *_handle; }

 private:
  Owned<SDL_Texture> _handle;
};

}  // namespace platform
