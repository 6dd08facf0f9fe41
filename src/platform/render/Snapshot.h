#pragma once

#include <filesystem>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "platform/Sdl.h"

namespace engine {
class DrawList;
}

namespace platform {

class GameData;

/// A list as the renderer draws it into a window of the given size, made without a display.
class Snapshot final {
 public:
  Snapshot(const engine::DrawList& list, const GameData& data, engine::Vec2i size);

  /// From the top left.
  engine::Color ColorAt(engine::Vec2i pixel) const;
  SDL_Surface& pixels() const { return *_pixels; }
  void SavePng(const std::filesystem::path& file) const;

 private:
  Owned<SDL_Surface> _pixels;
};

}  // namespace platform
