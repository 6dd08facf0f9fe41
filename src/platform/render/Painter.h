#pragma once

#include <optional>

#include "engine/draw/Quad.h"
#include "platform/render/Texture.h"

namespace platform {

/// SDL's drawing calls, in pixels from the top left.
class Painter final {
 public:
  explicit Painter(SDL_Renderer& renderer);

  engine::Vec2i OutputSize() const;
  /// Also ends the clipping.
  void Clear(engine::Color color);
  void Clip(const engine::Rect& rect);

  void Fill(const engine::Corners& corners, const std::array<engine::Color, 4>& colors);
  /// `points` are fractions of the texture, from its bottom left corner.
  void Paint(const engine::Corners& corners, const Texture& texture, engine::Corners points, engine::Color tint);

 private:
  void Blit(const engine::Corners& corners, const Texture& texture, const engine::Corners& points, engine::Color tint);

  SDL_Renderer& _renderer;
  bool _isSoftware;
  std::optional<engine::Rect> _clip;
};

}  // namespace platform
