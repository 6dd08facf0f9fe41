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

 protected:
  explicit Texture(engine::Vec2i size) : _size(size) {}
  Texture(Texture&&) = default;

 private:
  engine::Vec2i _size;
};

}  // namespace platform
