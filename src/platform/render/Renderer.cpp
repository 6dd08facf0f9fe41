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

/// Drawing more than half of the window in parts would save little, so that much is drawn whole.
void WidenIfMostOf(Region& region, const PixelRect& window) {
  if (2 * region.Area() > window.Area()) MakeWhole(region, window);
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
  if (keepsPicture() && _still.size != size) _still = _painter->NewCanvas();
  const bool hasStill = keepsPicture() && !_still.IsEmpty();
  // A picture that was drawn from stand-ins is mended whole, as it is not known where they were.
  std::size_t split = std::min(_split, quads.size());
  if (_isKept && _isSharp && size == _keptSize) {
    split = FindChanges(quads, viewport, window);
    if (hasStill) FindChangesBelow(split);
  } else {
    FindAll(quads, viewport, window);
    MakeWhole(_stillChanged, window);
  }
  if (_changed.IsEmpty()) return _changed;

  if (keepsPicture())
    WidenIfMostOf(_changed, window);
  else
    MakeWhole(_changed, window);
  if (hasStill) {
    WidenIfMostOf(_stillChanged, window);
    _painter->DrawOn(&_still);
    for (const PixelRect& part : _stillChanged.rects())
      DrawPart(part, nullptr, quads.first(split), 0, viewport, window);
    _painter->DrawOn(nullptr);
    for (const PixelRect& part : _changed.rects()) DrawPart(part, &_still, quads, split, viewport, window);
  } else {
    split = 0;
    for (const PixelRect& part : _changed.rects()) DrawPart(part, nullptr, quads, 0, viewport, window);
  }
  _pictures.EndFrame();
  _glyphs.EndFrame();
  _painter->EndFrame();
  _isSharp = !_budget.IsSpent();
  Keep(quads, size, split);
  return _changed;
}

void Renderer::FinishFrame() {
  _pictures.Preload();
  _budget.Refill();
}

// Outside the old footprints of the quads that went and the new ones of those that came, every pixel is covered by the
// same quads in the same order as before, so it stays as it is.
std::size_t Renderer::FindChanges(std::span<const Quad> quads, const Viewport& viewport, const PixelRect& window) {
  _changed.Clear();
  _pairing.Find(_kept, quads);
  _pairing.PairAlike(_kept, quads,
                     [&](const Quad& kept, const Quad& quad) { return LooksAlike(kept, quad, viewport, window); });
  std::size_t lowestChange = quads.size();
  std::size_t next = quads.size();  // the place in the new list of the next quad that stayed
  for (std::size_t i = _kept.size(); i-- > 0;) {
    if (const int later = _pairing.laterOf()[i]; later != QuadPairing::kNone) {
      next = static_cast<std::size_t>(later);
    } else {
      _changed.Add(_keptFootprints[i]);
      lowestChange = std::min(lowestChange, next);
    }
  }
  std::size_t keptSplit = 0;  // the split of the kept list, in the new one: after the last quad that stayed below it
  _footprints.resize(quads.size());
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const int earlier = _pairing.earlierOf()[i];
    if (earlier != QuadPairing::kNone) {
      _footprints[i] = _keptFootprints[earlier];
      if (static_cast<std::size_t>(earlier) < _split) keptSplit = i + 1;
    } else {
      _footprints[i] = FootprintOf(quads[i], viewport, window);
      _changed.Add(_footprints[i]);
      if (!_footprints[i].IsEmpty()) lowestChange = std::min(lowestChange, i);
    }
  }
  return _changed.IsEmpty() ? keptSplit : ChooseSplit(lowestChange, keptSplit, quads.size());
}

// A picture drawn the same from the same part of the same copy of it, within the same clip. Its scale tells only which
// copy that is, so a picture that eases into place is alike from the frame in which it lands on the same pixels. A
// glyph's copy, and so where it lies, is not known without making it.
bool Renderer::LooksAlike(const Quad& kept, const Quad& quad, const Viewport& viewport, const PixelRect& window) const {
  const bool isSamePart =
      quad.sprite && kept.sprite == quad.sprite && kept.spritePoints == quad.spritePoints && !kept.glyph.character &&
      !quad.glyph.character &&
      _pictures.HalvingsOf(*kept.sprite, kept.spriteScale) == _pictures.HalvingsOf(*quad.sprite, quad.spriteScale);
  return isSamePart && ClipOf(kept, viewport, window) == ClipOf(quad, viewport, window) &&
         _painter->PaintsAlike(SquareOf(kept, viewport), kept.color, SquareOf(quad, viewport), quad.color);
}

void Renderer::FindAll(std::span<const Quad> quads, const Viewport& viewport, const PixelRect& window) {
  MakeWhole(_changed, window);
  _footprints.resize(quads.size());
  for (std::size_t i = 0; i < quads.size(); ++i) _footprints[i] = FootprintOf(quads[i], viewport, window);
}

// The still picture is best split just below the lowest quad that changes. Moving the split redraws the still picture
// wherever the quads between the old split and the new one lie, so it moves only after some frames, to the lowest
// change of them all, and not for a change that comes and goes.
std::size_t Renderer::ChooseSplit(std::size_t lowestChange, std::size_t keptSplit, std::size_t count) {
  constexpr int kFramesPerSplit = 30;
  _lowestChange = _framesSinceSplit == 0 ? lowestChange : std::min(_lowestChange, lowestChange);
  if (++_framesSinceSplit < kFramesPerSplit) return keptSplit;
  _framesSinceSplit = 0;
  return std::min(_lowestChange, count);
}

// Below the split, the same reasoning holds for the still picture, where a quad that crosses the split comes or goes.
void Renderer::FindChangesBelow(std::size_t split) {
  _stillChanged.Clear();
  for (std::size_t i = 0; i < _kept.size(); ++i) {
    const int later = _pairing.laterOf()[i];
    const bool wasBelow = i < _split;
    const bool isBelow = later != QuadPairing::kNone && static_cast<std::size_t>(later) < split;
    if (wasBelow != isBelow) _stillChanged.Add(_keptFootprints[i]);
  }
  for (std::size_t i = 0; i < split; ++i) {
    if (_pairing.earlierOf()[i] == QuadPairing::kNone) _stillChanged.Add(_footprints[i]);
  }
}

// From the still picture or from the background up, so that nothing of the last picture shows through. Of `quads`,
// those from `from` on are drawn.
void Renderer::DrawPart(const PixelRect& part, const Texture* still, std::span<const Quad> quads, std::size_t from,
                        const Viewport& viewport, const PixelRect& window) {
  if (still) {
    _painter->CopyFrom(*still, part);
  } else {
    _painter->Clip(part);
    _painter->Cover(part, kMarginNear);
    DrawMargins(viewport.ToWindow(engine::kScreenRect), Vec2(window.max));
  }
  for (std::size_t i = from; i < quads.size(); ++i) {
    if (!_footprints[i].Overlaps(part)) continue;
    const Mark mark = MarkOf(quads[i], viewport);
    _painter->Clip(ClipOf(quads[i], viewport, window) & part);
    if (mark.texture) {
      _painter->Paint(mark.corners, *mark.texture, mark.points, mark.color);
    } else {
      _painter->Fill(mark.corners, {mark.color, mark.color, mark.color, mark.color});
    }
  }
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
    return {OnSquare(square, glyph.extent), &glyph.texture, engine::CornersOf(engine::kWholeSprite), quad.color};
  }
  if (quad.sprite) return {square, &_pictures.Get(*quad.sprite, quad.spriteScale), quad.spritePoints, quad.color};
  return {square, nullptr, {}, quad.color};
}

// Found from the list alone, so that it loads no picture and spends nothing of the frame's time for loading.
PixelRect Renderer::FootprintOf(const Quad& quad, const Viewport& viewport, const PixelRect& window) const {
  if (IsInvisible(quad.color)) return {};
  const Corners square = SquareOf(quad, viewport);
  const Corners corners = quad.glyph.character ? OnSquare(square, _glyphs.Bounds(quad.glyph)) : square;
  return PixelRect::Around(corners) & ClipOf(quad, viewport, window);
}

void Renderer::Keep(std::span<const Quad> quads, Vec2i size, std::size_t split) {
  _kept.assign(quads.begin(), quads.end());
  _split = split;
  std::swap(_keptFootprints, _footprints);
  _keptSize = size;
  _isKept = true;
}

}  // namespace platform
