#include "platform/render/Renderer.h"

#include "engine/draw/DrawList.h"
#include "platform/data/GameData.h"

namespace platform {
namespace {

using engine::Color;
using engine::Corners;
using engine::Rect;
using engine::Vec2;

// The margins are a navy that deepens towards the canvas, as if the canvas cast a shadow.
constexpr Color kMarginFar{0.18f, 0.28f, 0.47f};
constexpr Color kMarginNear{0.11f, 0.16f, 0.29f};

}  // namespace

Renderer::Renderer(SDL_Renderer& renderer, const GameData& data, LoadBudget::Duration loadTimePerFrame)
    : _painter(renderer),
      _budget(loadTimePerFrame),
      _pictures(renderer, data, _budget),
      _glyphs(renderer, data.font(), _budget) {}

void Renderer::Draw(const engine::DrawList& list) {
  const Viewport viewport(_painter.OutputSize());
  _pictures.BeginFrame(viewport.scale());
  DrawMargins(viewport.ToWindow(engine::kScreenRect), _painter.OutputSize());
  for (const engine::Quad& quad : list.quads()) DrawQuad(quad, viewport);
  _pictures.EndFrame();
  _glyphs.EndFrame();
  _isSharp = !_budget.IsSpent();
}

void Renderer::FinishFrame() {
  _pictures.Preload();
  _budget.Refill();
}

void Renderer::DrawMargins(const Rect& canvas, Vec2 outputSize) {
  _painter.Clear(kMarginNear);
  if (canvas.size() == outputSize) return;
  const Corners inner = engine::CornersOf(canvas);
  const Corners outer = engine::CornersOf({Vec2(0), outputSize});
  for (std::size_t side = 0; side < inner.size(); ++side) {
    const std::size_t next = (side + 1) % inner.size();
    _painter.Fill({inner[side], inner[next], outer[next], outer[side]},
                  {kMarginNear, kMarginNear, kMarginFar, kMarginFar});
  }
}

void Renderer::DrawQuad(const engine::Quad& quad, const Viewport& viewport) {
  Corners corners = quad.corners;
  for (Vec2& corner : corners) corner = viewport.ToWindow(corner);
  _painter.Clip(viewport.ToWindow(quad.clip));
  if (quad.glyph.character) {
    DrawGlyph(quad, corners);
  } else if (quad.sprite) {
    _painter.Paint(corners, _pictures.Get(*quad.sprite, quad.spriteScale), quad.spritePoints, quad.color);
  } else {
    _painter.Fill(corners, {quad.color, quad.color, quad.color, quad.color});
  }
}

void Renderer::DrawGlyph(const engine::Quad& quad, const Corners& square) {
  const Vec2 up = square[1] - square[0];
  const Vec2 right = square[3] - square[0];
  const GlyphCache::Entry& glyph = _glyphs.Get(quad.glyph, std::max(glm::length(up), glm::length(right)));
  Corners corners = engine::CornersOf(glyph.extent);
  for (Vec2& corner : corners) corner = square[0] + right * corner.x + up * corner.y;
  _painter.Paint(corners, glyph.texture, engine::CornersOf(engine::kWholeSprite), quad.color);
}

}  // namespace platform
