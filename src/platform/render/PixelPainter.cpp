#include "platform/render/PixelPainter.h"

#include <SDL.h>

#include "platform/pictures/Pixels.h"
#include "platform/render/Raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Corners;
using engine::Vec2;
using engine::Vec2i;

/// Stretched copies for this many layers of the whole window.
constexpr std::size_t kStretchedWindows = 3;
/// A copy that has not been drawn for so many drawn frames goes first when there are too many: it belongs to an
/// animation that has ended, such as building a board, which leaves many behind that would crowd out the next one's.
/// A frame in which nothing changes is not drawn and does not count, so while an animation runs this is a second,
/// and while little moves it is longer.
constexpr std::uint64_t kStaleFrames = 60;
/// A large picture stretched afresh again within this many frames drawn is drawn on every frame or every few, as a
/// card is under a sparkle that changes every other frame, or a picture that bobs by less than a pixel a frame.
constexpr std::uint64_t kRecentFrames = 8;
/// A copy larger than this, and than so many windows, has a stray size, and would only take up the memory.
constexpr long long kLargestStretch = 4096 * 4096;
constexpr long long kLargestStretchInWindows = 4;
/// Anything longer is a stray value.
constexpr float kLongestSide = 1 << 14;

/// Whether its pixels are laid out as this layer's, whatever their alpha.
bool IsOfLayerFormat(const SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  return format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000 && format.Gmask == 0x0000FF00 &&
         format.Bmask == 0x000000FF;
}

/// Null when there is no room for it.
Owned<SDL_Surface> TryNewSurface(Vec2i size) {
  return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace

PixelPainter::PixelPainter(SDL_Surface& pixels) : _pixels(&pixels), _stretched(0, kStaleFrames) {}

PixelPainter::PixelPainter(SDL_Window& window) : _window(&window), _stretched(0, kStaleFrames) {}

PixelPainter::~PixelPainter() = default;

Vec2i PixelPainter::OutputSize() const {
  const SDL_Surface* const output = Output();
  return output ? SizeOf(*output) : Vec2i(0);
}

std::unique_ptr<Texture> PixelPainter::Prepare(Owned<SDL_Surface> pixels) const {
  if (pixels->format->format != SDL_PIXELFORMAT_ARGB8888)
    pixels = Own(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0), "A picture cannot be made");
  return std::make_unique<PixelTexture>(std::move(pixels));
}

void PixelPainter::Cover(const PixelRect& rect, Color color) {
  if (SDL_Surface* const target = Target()) raster::Cover(*target, rect & _clip, raster::TintOf(color));
}

void PixelPainter::Fill(const Corners& corners, const std::array<Color, 4>& colors) {
  SDL_Surface* const target = Target();
  if (!target) return;
  // An upright rectangle of one colour lands on the pixels that a picture in its place would, so that the two meet
  // without a seam.
  if (IsUpright(corners) && raster::IsUniform(colors))
    return raster::Blend(*target, PixelsOf(corners[1], corners[3]) & _clip, raster::TintOf(colors[0]));
  raster::Blend(*target, _clip, {corners, colors}, nullptr);
}

// An upright copy lands on whole pixels and its tint on whole steps, so a change of less than that, such as a move by
// a fraction of a pixel, changes nothing.
bool PixelPainter::PaintsAlike(const Corners& one, Color oneTint, const Corners& other, Color otherTint) const {
  if (raster::TintOf(oneTint) != raster::TintOf(otherTint)) return false;
  return one == other ||
         (IsUpright(one) && IsUpright(other) && PixelsOf(one[1], one[3]) == PixelsOf(other[1], other[3]));
}

void PixelPainter::Paint(const Corners& corners, const Texture& texture, Corners points, Color tint) {
  SDL_Surface* const target = Target();
  if (!target) return;
  const auto& own = static_cast<const PixelTexture&>(texture);
  points = FromTopLeft(points);
  if (IsUpright(corners)) return Blit(corners, own, points, tint);
  const PixelRect around = PixelRect::Around(corners);
  if (!(glm::all(glm::lessThan(Vec2(around.max - around.min), Vec2(kLongestSide))))) return;
  raster::Blend(*target, _clip, {corners, {tint, tint, tint, tint}, points}, &own.pixels());
}

// Only an upright copy is reckoned with, as that is what opaque panels and cards are drawn as. Smoothing a stretched
// copy mixes each pixel from the texels up to one away from the one under its centre, within the part: where the
// opaque texels end inside the part, the last of them are left out, and a pixel more for rounding.
PixelRect PixelPainter::CoverOf(const Corners& corners, const Texture* texture, Corners points, Color tint) const {
  if (raster::TintOf(tint)[3] != 255 || !IsUpright(corners)) return {};
  const PixelRect target = PixelsOf(corners[1], corners[3]);
  if (!texture) return target;
  const auto& own = static_cast<const PixelTexture&>(*texture);
  const PixelRect source = SourceOf(own, FromTopLeft(points));
  const PixelRect opaque = own.opaquePart() & source;
  if (opaque.IsEmpty()) return {};
  const Vec2i sourceSize = source.max - source.min;
  const Vec2i targetSize = target.max - target.min;
  if (sourceSize == targetSize) return {opaque.min + target.min - source.min, opaque.max + target.min - source.min};
  if (IsTooLarge(targetSize)) return {};
  const Vec2 scale = Vec2(targetSize) / Vec2(sourceSize);
  PixelRect cover = target;
  for (int axis = 0; axis < 2; ++axis) {
    if (opaque.min[axis] > source.min[axis]) {
      cover.min[axis] =
          static_cast<int>(std::ceil(target.min[axis] + (opaque.min[axis] - source.min[axis] + 1) * scale[axis])) + 1;
    }
    if (opaque.max[axis] < source.max[axis]) {
      cover.max[axis] =
          static_cast<int>(std::floor(target.min[axis] + (opaque.max[axis] - source.min[axis] - 1) * scale[axis])) - 1;
    }
  }
  return cover & target;
}

void PixelPainter::EndFrame() {
  const Vec2i size = OutputSize();
  _stretched.SetBudget(kStretchedWindows * sizeof(std::uint32_t) * size.x * size.y);
  _stretched.EndFrame();
  _fresh.reset();
  _cutFresh.clear();
  ++_frame;
  std::erase_if(_recentFresh, [this](const RecentFresh& fresh) { return fresh.frame + kRecentFrames < _frame; });
}

void PixelPainter::Show() {
  Region whole;
  whole.Add({Vec2i(0), OutputSize()});
  ShowParts(whole);
}

void PixelPainter::ShowParts(const Region& changed) {
  if (!_window) return;
  std::vector<SDL_Rect> parts;
  for (const PixelRect& part : changed.rects()) {
    parts.push_back({part.min.x, part.min.y, part.max.x - part.min.x, part.max.y - part.min.y});
  }
  SDL_Surface* const window = SDL_GetWindowSurface(_window);
  if (!window) return;
  if (_converted && SizeOf(*_converted) == SizeOf(*window)) {
    for (SDL_Rect part : parts) SDL_BlitSurface(_converted.get(), &part, window, &part);
  }
  SDL_UpdateWindowSurfaceRects(_window, parts.data(), static_cast<int>(parts.size()));
}

bool PixelPainter::ReadyStill() {
  const Vec2i size = OutputSize();
  if (!_still || SizeOf(*_still) != size) _still = TryNewSurface(size);
  return _still != nullptr;
}

void PixelPainter::CopyFromStill(const PixelRect& rect) {
  _clip = rect;
  if (SDL_Surface* const target = Target(); target && _still) raster::Copy(*target, *_still, rect);
}

// An upright picture is stretched as a whole and blended from its copy, and is left to `Paint`. A turned one is
// blended texel by texel, and for one as large as the window, as a sunburst behind a card, a pass of its own over the
// copy costs an eighth as much again.
bool PixelPainter::CopyFromStillUnder(const PixelRect& rect, const Corners& corners, const Texture& texture,
                                      Corners points, Color tint) {
  SDL_Surface* const target = Target();
  if (!target || !_still || IsUpright(corners)) return false;
  const PixelRect around = PixelRect::Around(corners);
  if (!(glm::all(glm::lessThan(Vec2(around.max - around.min), Vec2(kLongestSide))))) return false;
  _clip = rect;
  const auto& own = static_cast<const PixelTexture&>(texture);
  raster::CopyAndBlend(*target, *_still, rect, {corners, {tint, tint, tint, tint}, FromTopLeft(points)}, &own.pixels());
  return true;
}

SDL_Surface* PixelPainter::Target() const { return _isOnStill && _still ? _still.get() : Output(); }

SDL_Surface* PixelPainter::Output() const {
  if (_pixels) return _pixels;
  SDL_Surface* const window = SDL_GetWindowSurface(_window);
  if (!window || IsOfLayerFormat(*window)) {
    _converted.reset();
    return window;
  }
  if (!_converted || SizeOf(*_converted) != SizeOf(*window)) {
    _converted = TryNewSurface(SizeOf(*window));
    if (_converted) SDL_SetSurfaceBlendMode(_converted.get(), SDL_BLENDMODE_NONE);
  }
  return _converted.get();
}

// Only a copy of an upright rectangle is smoothed, as SDL smooths it, and a clip would shift what a smoothed copy shows
// by a fraction of a pixel. So a stretched copy is stretched whole, and cut as it is blended. It is kept, as stretching
// costs more than blending: something that grows and shrinks, or moves, comes back to the same sizes and is stretched
// once for each. A large picture is stretched afresh: it is seldom drawn again, and keeping it would take up the
// memory, unless it was stretched afresh a few frames drawn before too: then it is drawn on every frame or every few,
// as a card is under something that moves over it, and stretching it again each time would cost more than all the
// rest. One that is cut, being drawn in parts, is kept to the end of the frame for the other parts; kept longer, a card
// that eases in would leave a copy of itself at every size it passed, which a frame drawn whole never makes.
void PixelPainter::Blit(const Corners& corners, const PixelTexture& texture, const Corners& points, Color tint) {
  const PixelRect source = SourceOf(texture, points);
  const PixelRect target = PixelsOf(corners[1], corners[3]);
  if (target.IsEmpty()) return;
  const raster::Tint bytes = raster::TintOf(tint);
  const Vec2i sourceSize = source.max - source.min;
  const Vec2i targetSize = target.max - target.min;
  if (sourceSize == targetSize) return raster::Blend(*Target(), _clip, texture.pixels(), source, target.min, bytes);

  const bool isCut = !_clip.Contains(target);
  const Stretch copy{texture.serial(),
                     {source.min.x, source.min.y, sourceSize.x, sourceSize.y, targetSize.x, targetSize.y}};
  const bool isKept = IsSmall(target) || std::ranges::any_of(_recentFresh, [&](const RecentFresh& fresh) {
                        return fresh.copy == copy && fresh.frame != _frame;  // this frame's own is among the cut ones
                      });
  if (const SDL_Surface* stretched = Stretched(texture, copy, isKept, isCut))
    raster::Blend(*Target(), _clip, *stretched, {Vec2i(0), targetSize}, target.min, bytes);
}

PixelRect PixelPainter::SourceOf(const PixelTexture& texture, const Corners& points) {
  const Vec2 size(texture.size());
  const Vec2 from = glm::min(points[1] * size, size - 1.0f);
  return PixelsOf(from, glm::max(points[3] * size, from + 1.0f));
}

bool PixelPainter::IsTooLarge(Vec2i stretchedSize) const {
  const Vec2i window = OutputSize();
  const long long largest = std::max(kLargestStretch, kLargestStretchInWindows * window.x * window.y);
  return static_cast<long long>(stretchedSize.x) * stretchedSize.y > largest;
}

bool PixelPainter::IsSmall(const PixelRect& target) const {
  constexpr long long kSmallPerWindow = 16;
  const Vec2i window = OutputSize();
  return kSmallPerWindow * target.Area() <= static_cast<long long>(window.x) * window.y;
}

const SDL_Surface* PixelPainter::Stretched(const PixelTexture& texture, const Stretch& copy, bool isKept, bool isCut) {
  // One kept is used for as long as it stays, though it is no longer drawn often enough to be kept again.
  if (const PixelTexture* kept = _stretched.Use(copy)) return &kept->pixels();
  if (!isKept && isCut) {
    const auto found = std::ranges::find(_cutFresh, copy, &FreshCut::copy);
    if (found != _cutFresh.end()) return found->pixels.get();
  }
  const auto [left, top, width, height, stretchedWidth, stretchedHeight] = copy.pixels;
  if (IsTooLarge({stretchedWidth, stretchedHeight})) return nullptr;
  Owned<SDL_Surface> made = TryNewSurface({stretchedWidth, stretchedHeight});
  if (!made) return nullptr;
  const SDL_Rect source{left, top, width, height};
  SDL_SoftStretchLinear(&texture.pixels(), &source, made.get(), nullptr);
  ++_stretchCount;
  if (!isKept) {
    _recentFresh.push_back({copy, _frame});
    if (isCut) {
      _cutFresh.push_back({copy, std::move(made)});
      return _cutFresh.back().pixels.get();
    }
    _fresh = std::move(made);
    return _fresh.get();
  }
  return &_stretched.Add(copy, PixelTexture(std::move(made))).pixels();
}

}  // namespace platform
