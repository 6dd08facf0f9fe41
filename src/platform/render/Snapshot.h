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

/// A list drawn by the game's own painter, made without a display: at twice the given size with every picture sharp
/// at once, and shrunk to it. So it is smoother than a window drawn without a graphics card, which is drawn at its own
/// size and may show a coarser copy of a picture for a frame or two.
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
