#include "platform/render/PixelTexture.h"

#include "platform/pictures/Pixels.h"

namespace platform {

PixelTexture::PixelTexture(Owned<SDL_Surface> pixels) : Texture(SizeOf(*pixels)), _pixels(std::move(pixels)) {}

}  // namespace platform
