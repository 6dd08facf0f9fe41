#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace platform {

/// Pixels that a painter has made ready to draw, smoothed and blended. Each painter has its own kind, and draws only
/// those that it made.
class Texture {
 public:
  virtual ~Texture() = default;

  engine::Vec2i size() const { return _size; }
  std::size_t bytes() const { return sizeof(std::uint32_t) * _size.x * _size.y; }
  /// Tells this texture from any other made in the process, also from one that is later made at the same address.
  std::uint64_t serial() const { return _serial; }

 protected:
  explicit Texture(engine::Vec2i size);
  Texture(Texture&&) = default;

 private:
  engine::Vec2i _size;
  std::uint64_t _serial;
};

}  // namespace platform
