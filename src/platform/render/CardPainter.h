#pragma once

#include <optional>

#include "platform/render/Painter.h"

namespace platform {

/// Draws through an SDL renderer that a graphics card draws for. The card's buffers keep no picture from one frame to
/// the next, and it draws a whole one in no time, so it offers none of the abilities that keeping one gives.
class CardPainter final : public Painter {
 public:
  explicit CardPainter(Owned<SDL_Renderer> renderer);

  engine::Vec2i OutputSize() const override;
  std::unique_ptr<Texture> Prepare(Owned<SDL_Surface> pixels) const override;
  void Clip(const PixelRect& rect) override;

  void Cover(const PixelRect& rect, engine::Color color) override;
  void Fill(const engine::Corners& corners, const std::array<engine::Color, 4>& colors) override;
  bool PaintsAlike(const engine::Corners& one, engine::Color oneTint, const engine::Corners& other,
                   engine::Color otherTint) const override;
  void Paint(const engine::Corners& corners, const Texture& texture, engine::Corners points,
             engine::Color tint) override;

  void Show() override;

 private:
  Owned<SDL_Renderer> _renderer;
  std::optional<PixelRect> _clip;
};

}  // namespace platform
