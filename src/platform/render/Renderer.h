#pragma once

#include "platform/render/GlyphCache.h"
#include "platform/render/Painter.h"
#include "platform/render/PictureCache.h"
#include "platform/render/Viewport.h"

namespace engine {
class DrawList;
}

namespace platform {

/// Draws lists, fitted into whatever an SDL renderer draws on, and fills the margins.
class Renderer final {
 public:
  Renderer(SDL_Renderer& renderer, const GameData& data, LoadBudget::Duration loadTimePerFrame);

  /// The next list is drawn from the coarsest copies of its pictures.
  void Hurry() { _budget.Forfeit(); }
  void Draw(const engine::DrawList& list);
  /// False when drawing the last list again may give a better picture.
  bool IsSharp() const { return _isSharp; }
  /// After every frame, drawn or not: loads pictures ahead with what is left of its time.
  void FinishFrame();

 private:
  void DrawMargins(const engine::Rect& canvas, engine::Vec2 outputSize);
  void DrawQuad(const engine::Quad& quad, const Viewport& viewport);
  void DrawGlyph(const engine::Quad& quad, const engine::Corners& square);

  Painter _painter;
  LoadBudget _budget;
  PictureCache _pictures;
  GlyphCache _glyphs;
  bool _isSharp = true;
};

}  // namespace platform
