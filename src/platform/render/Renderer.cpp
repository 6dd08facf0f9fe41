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

void MakeWhole(Region& region, const PixelRect& window) {
  region.Clear();
  region.Add(window);
}

/// Each part costs a pass over the list and a rectangle more to show, which the pixels left out no longer make up for
/// when they are few: then the window is drawn whole.
void WidenIfMostOf(Region& region, const PixelRect& window) {
  if (8 * region.Area() > 7 * window.Area()) MakeWhole(region, window);
}

PixelRect ClipOf(const Quad& quad, const Viewport& viewport, const PixelRect& window) {
  return PixelRect::Rounded(viewport.ToWindow(quad.clip)) & window;
}

/// Its corners on the window. A glyph's are those of its square, as large as the font size.
Corners SquareOf(const Quad& quad, const Viewport& viewport) {
  Corners square = quad.corners;
  for (Vec2& corner : square) corner = viewport.ToWindow(corner);
  return square;
}

/// The font size in pixels.
float SideOf(const Corners& square) {
  return std::max(glm::length(square[1] - square[0]), glm::length(square[3] - square[0]));
}

/// The corners of a glyph's extent, in font sizes from the pen, on its square.
Corners OnSquare(const Corners& square, const Rect& extent) {
  const Vec2 up = square[1] - square[0];
  const Vec2 right = square[3] - square[0];
  Corners corners = engine::CornersOf(extent);
  for (Vec2& corner : corners) corner = square[0] + right * corner.x + up * corner.y;
  return corners;
}

/// Drawn, it would change no pixel, being wholly clear.
bool IsInvisible(Color color) { return engine::Clamp01(color.a) * 255 < 0.5f; }

/// How the quads of a list land on a window of one size. Found from the list alone, so that it loads no picture and
/// spends nothing of the frame's time for loading.
class Landing final : public ChangeFinder::Looks {
 public:
  Landing(const Viewport& viewport, const PixelRect& window, const PictureCache& pictures, const GlyphCache& glyphs,
          const Painter& painter)
      : _viewport(viewport), _window(window), _pictures(pictures), _glyphs(glyphs), _painter(painter) {}

  PixelRect FootprintOf(const Quad& quad) const override {
    if (IsInvisible(quad.color)) return {};
    const Corners square = SquareOf(quad, _viewport);
    const Corners corners = quad.glyph.character ? OnSquare(square, _glyphs.Bounds(quad.glyph)) : square;
    return PixelRect::Around(corners) & ClipOf(quad, _viewport, _window);
  }

  // A picture drawn the same from the same part of the same copy of it, within the same clip. Its scale tells only
  // which copy that is, so a picture that eases into place is alike from the frame in which it lands on the same
  // pixels. A glyph's copy, and so where it lies, is not known without making it.
  bool LooksAlike(const Quad& kept, const Quad& quad) const override {
    const bool isSamePart =
        quad.sprite && kept.sprite == quad.sprite && kept.spritePoints == quad.spritePoints && !kept.glyph.character &&
        !quad.glyph.character &&
        _pictures.HalvingsOf(*kept.sprite, kept.spriteScale) == _pictures.HalvingsOf(*quad.sprite, quad.spriteScale);
    return isSamePart && ClipOf(kept, _viewport, _window) == ClipOf(quad, _viewport, _window) &&
           _painter.PaintsAlike(SquareOf(kept, _viewport), kept.color, SquareOf(quad, _viewport), quad.color);
  }

 private:
  const Viewport& _viewport;
  const PixelRect& _window;
  const PictureCache& _pictures;
  const GlyphCache& _glyphs;
  const Painter& _painter;
};

}  // namespace

Renderer::Renderer(std::unique_ptr<Painter> painter, const GameData& data, LoadBudget::Duration loadTimePerFrame)
    : _painter(std::move(painter)),
      _budget(loadTimePerFrame),
      _pictures(*_painter, data, _budget),
      _glyphs(*_painter, data.font(), _budget) {}

const Region& Renderer::Draw(const engine::DrawList& list) {
  const Vec2i size = _painter->OutputSize();
  const Viewport viewport(size);
  const PixelRect window{Vec2i(0), size};
  const std::span<const Quad> quads = list.quads();
  _pictures.BeginFrame(viewport.scale());
  const Landing landing(viewport, window, _pictures, _glyphs, *_painter);
  StillPicture* const still = _painter->stillPicture();
  const bool hasStill = still && still->ReadyStill();
  // A picture that was drawn from stand-ins is mended whole, as it is not known where they were.
  std::size_t split = 0;
  if (_isSharp && _changes.CanCompare(size)) {
    _changes.Find(quads, landing);
    if (hasStill) split = _stillLayer.Follow(_changes, quads.size());
    _isToCover.resize(quads.size());
    for (std::size_t i = 0; i < quads.size(); ++i)
      _isToCover[i] = _changes.pairing().earlierOf()[i] == QuadPairing::kNone;
  } else {
    _changes.FindAll(quads, landing, window);
    if (hasStill) split = _stillLayer.Restart(window, quads.size());
    _isToCover.assign(quads.size(), true);
  }
  Region& changed = _changes.changed();
  if (changed.IsEmpty()) return changed;

  if (_painter->keptOutput())
    WidenIfMostOf(changed, window);
  else
    MakeWhole(changed, window);
  if (hasStill) {
    WidenIfMostOf(_stillLayer.changed(), window);
    still->DrawOnStill(true);
    for (const PixelRect& part : _stillLayer.changed().rects())
      DrawPart(part, false, quads.first(split), 0, viewport, window);
    still->DrawOnStill(false);
    for (const PixelRect& part : changed.rects()) DrawPart(part, true, quads, split, viewport, window);
  } else {
    for (const PixelRect& part : changed.rects()) DrawPart(part, false, quads, 0, viewport, window);
  }
  _pictures.EndFrame();
  _glyphs.EndFrame();
  _painter->EndFrame();
  _isSharp = !_budget.IsSpent();
  _changes.Keep(quads, size);
  _stillLayer.Keep(split);
  return changed;
}

void Renderer::Show(const Region& changed) {
  if (KeptOutput* const kept = _painter->keptOutput())
    kept->ShowParts(changed);
  else
    _painter->Show();
}

void Renderer::FinishFrame() {
  _pictures.Preload();
  _budget.Refill();
}

void Renderer::DrawPart(const PixelRect& part, bool isOverStill, std::span<const Quad> quads, std::size_t from,
                        const Viewport& viewport, const PixelRect& window) {
  const std::span<const PixelRect> footprints = _changes.footprints();
  std::size_t i = from;
  if (isOverStill) {
    while (i < quads.size() && !footprints[i].Overlaps(part)) ++i;
    if (i < quads.size() && CopyFromStillUnder(part, quads[i], i, viewport, window)) {
      ++i;
    } else {
      _painter->stillPicture()->CopyFromStill(part);
    }
  } else {
    _painter->Clip(part);
    _painter->Cover(part, kMarginNear);
    DrawMargins(viewport.ToWindow(engine::kScreenRect), Vec2(window.max));
  }
  for (; i < quads.size(); ++i) {
    if (!footprints[i].Overlaps(part)) continue;
    const Mark mark = MarkOf(quads[i], viewport);
    const PixelRect clip = NoteCover(mark, i, quads[i], viewport, window);
    _painter->Clip(clip & part);
    if (!mark.isPicture) {
      _painter->Fill(mark.corners, {mark.color, mark.color, mark.color, mark.color});
    } else if (mark.texture) {
      _painter->Paint(mark.corners, *mark.texture, mark.points, mark.color);
    }
  }
}

// Only a picture whose clip holds the whole part can be drawn with the copy, as every pixel of the part is copied.
bool Renderer::CopyFromStillUnder(const PixelRect& part, const Quad& quad, std::size_t index, const Viewport& viewport,
                                  const PixelRect& window) {
  if (!(quad.sprite || quad.glyph.character) || !ClipOf(quad, viewport, window).Contains(part)) return false;
  const Mark mark = MarkOf(quad, viewport);
  if (!mark.texture) return false;
  if (!_painter->stillPicture()->CopyFromStillUnder(part, mark.corners, *mark.texture, mark.points, mark.color))
    return false;
  NoteCover(mark, index, quad, viewport, window);
  return true;
}

PixelRect Renderer::NoteCover(const Mark& mark, std::size_t index, const Quad& quad, const Viewport& viewport,
                              const PixelRect& window) {
  const PixelRect clip = ClipOf(quad, viewport, window);
  if (_isToCover[index]) {
    // Found from the very texture that it is drawn with, which a quad that stays keeps.
    _isToCover[index] = false;
    if (!mark.isPicture || mark.texture)
      _changes.covers()[index] = _painter->CoverOf(mark.corners, mark.texture, mark.points, mark.color) & clip;
  }
  return clip;
}

void Renderer::DrawMargins(const Rect& canvas, Vec2 outputSize) {
  if (canvas.size() == outputSize) return;
  const Corners inner = engine::CornersOf(canvas);
  const Corners outer = engine::CornersOf({Vec2(0), outputSize});
  for (std::size_t side = 0; side < inner.size(); ++side) {
    const std::size_t next = (side + 1) % inner.size();
    _painter->Fill({inner[side], inner[next], outer[next], outer[side]},
                   {kMarginNear, kMarginNear, kMarginFar, kMarginFar});
  }
}

Renderer::Mark Renderer::MarkOf(const Quad& quad, const Viewport& viewport) {
  const Corners square = SquareOf(quad, viewport);
  if (quad.glyph.character) {
    const GlyphCache::Entry& glyph = _glyphs.Get(quad.glyph, SideOf(square));
    return {OnSquare(square, glyph.extent), true, glyph.texture.get(), engine::CornersOf(engine::kWholeSprite),
            quad.color};
  }
  if (quad.sprite) return {square, true, _pictures.Get(*quad.sprite, quad.spriteScale), quad.spritePoints, quad.color};
  return {square, false, nullptr, {}, quad.color};
}

}  // namespace platform
