/*
 * Numbers textures from 1 up as they are constructed with a size, atomically across threads.
 */
#include "platform/render/Texture.h"

#include <atomic>

namespace platform {
namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> made = 0;
  return ++made;
}

}  // namespace

Texture::Texture(engine::Vec2i size) : _size(size), _serial(NextSerial()) {}

}  // namespace platform
