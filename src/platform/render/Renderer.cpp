#include "platform/render/Renderer.h"

#include "engine/draw/DrawList.h"
#include "platform/data/GameData.h"

namespace platform {
namespace {

using engine::Color;
using engine::Corners;
using engine::Quad;
using engine::Rect;
using engine::Vec2;
using engine::Vec2i;

// The margins are a navy that deepens towards the canvas, as if the canvas cast a shadow.
constexpr Color kMarginFar{0.18f, 0.28f, 0.47f};
constexpr Color kMarginNear{0.11f, 0.16f, 0.29f};

/// Drawing more than half of the window in parts would save little, so that much is drawn whole.
bool IsMostOf(const PixelRect& window, long area) { return 2 * area > window.Area(); }

PixelRect ClipOf(const Quad& quad, const Viewport& viewport, const PixelRect& window) {
  return PixelRect::Rounded(viewport.ToWindow(quad.clip)) & window;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& renderer, const GameData& data, LoadBudget::Duration loadTimePerFrame, Keeping keeping)
    : _painter(renderer),
      _budget(loadTimePerFrame),
      _pictures(renderer, data, _budget),
      _glyphs(renderer, data.font(), _budget),
      _keeping(keeping) {}

const Region& Renderer::Draw(const engine::DrawList& list) {
  const Vec2i size = _painter.OutputSize();
  const Viewport viewport(size);
  const PixelRect window{Vec2i(0), size};
  _pictures.BeginFrame(viewport.scale());
  // A picture that was drawn from stand-ins is mended whole, as it is not known where they were.
  if (_isKept && _isSharp && size == _keptSize) {
    FindChanges(list.quads(), viewport, window);
  } else {
    FindAll(list.quads(), viewport, window);
  }
  if (_changed.IsEmpty()) return _changed;

  if (_keeping == Keeping::Nothing || IsMostOf(window, _changed.Area())) {
    _changed.Clear();
    _changed.Add(window);
  }
  for (const PixelRect& part : _changed.rects()) DrawPart(part, list.quads(), viewport, window);
  _pictures.EndFrame();
  _glyphs.EndFrame();
  _painter.EndFrame();
  _isSharp = !_budget.IsSpent();
  Keep(list.quads(), size);
  return _changed;
}

void Renderer::FinishFrame() {
  _pictures.Preload();
  _budget.Refill();
}

// Outside the old footprints of the quads that went and the new ones of those that came, every pixel is covered by the
// same quads in the same order as before, so it stays as it is.
void Renderer::FindChanges(std::span<const Quad> quads, const Viewport& viewport, const PixelRect& window) {
  _changed.Clear();
  _pairing.Find(_kept, quads);
  for (std::size_t i = 0; i < _kept.size(); ++i) {
    if (_pairing.laterOf()[i] == QuadPairing::kNone) _changed.Add(_keptFootprints[i]);
  }
  _footprints.resize(quads.size());
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const int earlier = _pairing.earlierOf()[i];
    if (earlier != QuadPairing::kNone) {
      _footprints[i] = _keptFootprints[earlier];
    } else {
      _footprints[i] = FootprintOf(quads[i], viewport, window);
      _changed.Add(_footprints[i]);
    }
  }
}

void Renderer::FindAll(std::span<const Quad> quads, const Viewport& viewport, const PixelRect& window) {
  _changed.Clear();
  _changed.Add(window);
  _footprints.resize(quads.size());
  for (std::size_t i = 0; i < quads.size(); ++i) _footprints[i] = FootprintOf(quads[i], viewport, window);
}

// From the background up, so that nothing of the last picture shows through.
void Renderer::DrawPart(const PixelRect& part, std::span<const Quad> quads, const Viewport& viewport,
                        const PixelRect& window) {
  _painter.Clip(part);
  _painter.Cover(part, kMarginNear);
  DrawMargins(viewport.ToWindow(engine::kScreenRect), Vec2(window.max));
  for (std::size_t i = 0; i < quads.size(); ++i) {
    if (!_footprints[i].Overlaps(part)) continue;
    const Mark mark = MarkOf(quads[i], viewport);
    _painter.Clip(ClipOf(quads[i], viewport, window) & part);
    if (mark.texture) {
      _painter.Paint(mark.corners, *mark.texture, mark.points, mark.color);
    } else {
      _painter.Fill(mark.corners, {mark.color, mark.color, mark.color, mark.color});
    }
  }
}

void Renderer::DrawMargins(const Rect& canvas, Vec2 outputSize) {
  if (canvas.size() == outputSize) return;
  const Corners inner = engine::CornersOf(canvas);
  const Corners outer = engine::CornersOf({Vec2(0), outputSize});
  for (std::size_t side = 0; side < inner.size(); ++side) {
    const std::size_t next = (side + 1) % inner.size();
    _painter.Fill({inner[side], inner[next], outer[next], outer[side]},
                  {kMarginNear, kMarginNear, kMarginFar, kMarginFar});
  }
}

Renderer::Mark Renderer::MarkOf(const Quad& quad, const Viewport& viewport) {
  Corners square = quad.corners;
  for (Vec2& corner : square) corner = viewport.ToWindow(corner);
  if (quad.glyph.character) {
    const Vec2 up = square[1] - square[0];
    const Vec2 right = square[3] - square[0];
    const GlyphCache::Entry& glyph = _glyphs.Get(quad.glyph, std::max(glm::length(up), glm::length(right)));
    Corners corners = engine::CornersOf(glyph.extent);
    for (Vec2& corner : corners) corner = square[0] + right * corner.x + up * corner.y;
    return {corners, &glyph.texture, engine::CornersOf(engine::kWholeSprite), quad.color};
  }
  if (quad.sprite) return {square, &_pictures.Get(*quad.sprite, quad.spriteScale), quad.spritePoints, quad.color};
  return {square, nullptr, {}, quad.color};
}

PixelRect Renderer::FootprintOf(const Quad& quad, const Viewport& viewport, const PixelRect& window) {
  return PixelRect::Around(MarkOf(quad, viewport).corners) & ClipOf(quad, viewport, window);
}

void Renderer::Keep(std::span<const Quad> quads, Vec2i size) {
  _kept.assign(quads.begin(), quads.end());
  std::swap(_keptFootprints, _footprints);
  _keptSize = size;
  _isKept = true;
}

}  // namespace platform
