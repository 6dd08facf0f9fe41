/*
 * Takes over a surface and numbers it from a process-wide atomic counter.
 */
#include "platform/render/PixelTexture.h"

#include <atomic>

#include "platform/pictures/Pixels.h"

namespace platform {
namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> made = 0;
  return ++made;
}

}  // namespace

// The base initialises first, so the size is read before `pixels` is moved.
PixelTexture::PixelTexture(Owned<SDL_Surface> pixels)
    : Texture(SizeOf(*pixels)), _pixels(std::move(pixels)), _serial(NextSerial()) {}

}  // namespace platform
