#include "platform/render/Painter.h"

#include <SDL.h>

namespace platform {
namespace {

using engine::Color;
using engine::Corners;
using engine::Vec2;
using engine::Vec2i;

/// Stretched copies for this many layers of the whole window.
constexpr std::size_t kStretchedWindows = 3;
/// A copy that has not been drawn for so many frames belongs to an animation that has ended.
constexpr std::uint64_t kStaleFrames = 600;
/// A copy larger than this, and than so many windows, has a stray size, and would only take up the memory.
constexpr long long kLargestStretch = 4096 * 4096;
constexpr long long kLargestStretchInWindows = 4;

SDL_Color ToSdl(Color color) {
  const auto byte = [](float value) { return static_cast<Uint8>(std::lround(engine::Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_Rect ToSdl(const PixelRect& rect) {
  return {rect.min.x, rect.min.y, rect.max.x - rect.min.x, rect.max.y - rect.min.y};
}

/// Rounds the edges, not the size, so that neighbours meet without a seam.
SDL_Rect ToSdl(Vec2 topLeft, Vec2 bottomRight) { return ToSdl(PixelRect::Rounded({topLeft, bottomRight})); }

PixelRect FromSdl(const SDL_Rect& rect) { return {{rect.x, rect.y}, {rect.x + rect.w, rect.y + rect.h}}; }

bool IsUpright(const Corners& corners) {
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = corners;
  return bottomLeft == Vec2(topLeft.x, bottomRight.y) && topRight == Vec2(bottomRight.x, topLeft.y) &&
         topLeft.x < bottomRight.x && topLeft.y < bottomRight.y;
}

void DrawTriangles(SDL_Renderer& renderer, SDL_Texture* texture, const Corners& corners, const Corners& points,
                   const std::array<Color, 4>& colors) {
  constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
  std::array<SDL_Vertex, 4> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {{corners[i].x, corners[i].y}, ToSdl(colors[i]), {points[i].x, points[i].y}};
  }
  const int indexCount = corners[2] == corners[3] ? 3 : 6;
  SDL_RenderGeometry(&renderer, texture, vertices.data(), vertices.size(), kIndices.data(), indexCount);
}

/// The quarter of a quad that lies at one of its corners.
Corners Quarter(Corners quad, std::size_t corner) {
  const Vec2 kept = quad[corner];
  for (Vec2& point : quad) point = (point + kept) / 2.0f;
  return quad;
}

/// The software renderer overflows, and reads beyond the texture, when a triangle covers very many pixels.
void DrawInPieces(SDL_Renderer& renderer, SDL_Texture* texture, const Corners& corners, const Corners& points,
                  Color tint) {
  constexpr float kLargestArea = 300 * 300;
  constexpr float kLongestSide = 1 << 14;  // anything longer is a stray value, and would never finish splitting
  const float width = glm::distance(corners[0], corners[3]);
  const float height = glm::distance(corners[0], corners[1]);
  if (!(width < kLongestSide && height < kLongestSide)) return;
  if (width * height <= kLargestArea)
    return DrawTriangles(renderer, texture, corners, points, {tint, tint, tint, tint});
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    DrawInPieces(renderer, texture, Quarter(corners, corner), Quarter(points, corner), tint);
  }
}

constexpr Color kUntinted{1, 1, 1, 1};

std::array<std::uint8_t, 4> BytesOf(Color tint) {
  const auto [r, g, b, a] = ToSdl(tint);
  return {r, g, b, a};
}

/// Drawn with this tint, an opaque picture covers what lies below it.
bool Covers(Color tint) { return tint.a >= 1; }

bool IsUntinted(Color tint) { return BytesOf(tint) == BytesOf(kUntinted) && Covers(tint); }

void SetTint(SDL_Texture& texture, const std::array<std::uint8_t, 4>& tint) {
  const auto [r, g, b, a] = tint;
  SDL_SetTextureColorMod(&texture, r, g, b);
  SDL_SetTextureAlphaMod(&texture, a);
}

}  // namespace

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return info.flags & SDL_RENDERER_SOFTWARE;
}

Painter::Painter(SDL_Renderer& renderer)
    : _renderer(renderer), _isSoftware(IsSoftware(renderer)), _stretched(0, kStaleFrames) {
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

Vec2i Painter::OutputSize() const {
  Vec2i size(0);
  SDL_GetRendererOutputSize(&_renderer, &size.x, &size.y);
  return size;
}

void Painter::Clip(const PixelRect& rect) {
  if (_clip == rect) return;
  _clip = rect;
  ApplyClip();
}

Texture Painter::NewCanvas() const {
  // The same format as the window's, so that a copy to it is a copy of bytes and blending gives the same pixels.
  SDL_Window* const window = SDL_RenderGetWindow(&_renderer);
  const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_ARGB8888};
  Texture canvas = Texture::Target(_renderer, format, OutputSize());
  canvas.isOpaque = true;  // it is covered from the margins up before anything is drawn on it
  return canvas;
}

void Painter::DrawOn(const Texture* canvas) {
  SDL_SetRenderTarget(&_renderer, canvas ? canvas->handle.get() : nullptr);
  ApplyClip();  // a change of target forgets it
}

void Painter::CopyFrom(const Texture& canvas, const PixelRect& rect) {
  Clip(rect);
  const SDL_Rect pixels = ToSdl(rect);
  SDL_SetTextureBlendMode(canvas.handle.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(&_renderer, canvas.handle.get(), &pixels, &pixels);
}

void Painter::Cover(const PixelRect& rect, Color color) {
  const auto [r, g, b, a] = ToSdl(color);
  const SDL_Rect pixels = ToSdl(rect);
  SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&_renderer, r, g, b, a);
  SDL_RenderFillRect(&_renderer, &pixels);
  SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

void Painter::EndFrame() {
  const Vec2i size = OutputSize();
  _stretched.SetBudget(kStretchedWindows * sizeof(std::uint32_t) * size.x * size.y);
  _stretched.EndFrame();
}

void Painter::Fill(const Corners& corners, const std::array<Color, 4>& colors) {
  DrawTriangles(_renderer, nullptr, corners, {}, colors);
}

void Painter::Paint(const Corners& corners, const Texture& texture, Corners points, Color tint) {
  if (!texture.handle) return;
  for (Vec2& point : points) point = {engine::Clamp01(point.x), engine::Clamp01(1 - point.y)};
  if (_isSoftware && IsUpright(corners)) return Blit(corners, texture, points, tint);
  if (_isSoftware) return DrawInPieces(_renderer, texture.handle.get(), corners, points, tint);
  DrawTriangles(_renderer, texture.handle.get(), corners, points, {tint, tint, tint, tint});
}

// In software an upright copy lands on whole pixels and its tint on whole steps, so a change of less than that, such as
// a move by a fraction of a pixel, changes nothing.
bool Painter::PaintsAlike(const Corners& one, Color oneTint, const Corners& other, Color otherTint) const {
  if (BytesOf(oneTint) != BytesOf(otherTint) || Covers(oneTint) != Covers(otherTint)) return false;
  if (one == other) return true;
  return _isSoftware && IsUpright(one) && IsUpright(other) &&
         PixelRect::Rounded({one[1], one[3]}) == PixelRect::Rounded({other[1], other[3]});
}

// In software, only a copy of an upright rectangle is smoothed. A clip that cuts a smoothed copy would shift what it
// shows by a fraction of a pixel, so such a copy is stretched whole, and the stretched one is cut. The stretched one
// is kept, as stretching costs half as much as the blending itself: something that grows and shrinks, or moves, comes
// back to the same sizes and is stretched once for each. A large picture uncut is stretched afresh: it is seldom drawn
// again, and keeping it would take up the memory.
//
// A small picture is kept tinted too, as SDL blends a tinted copy in a general way, at several times the cost of an
// untinted one. Tinting a copy costs less than that blending, so even a tint that changes from frame to frame, as in a
// fade, costs less so; and one that stays, as a box carried half clear, costs no more than an untinted picture. Which
// way a picture is drawn depends on the picture, its size and tint alone, so it looks the same drawn whole or in parts.
void Painter::Blit(const Corners& corners, const Texture& texture, const Corners& points, Color tint) {
  const Vec2 size(texture.size);
  const Vec2 from = glm::min(points[1] * size, size - 1.0f);
  const SDL_Rect source = ToSdl(from, glm::max(points[3] * size, from + 1.0f));
  const SDL_Rect target = ToSdl(corners[1], corners[3]);
  if (SDL_RectEmpty(&target)) return;

  const bool isStretched = source.w != target.w || source.h != target.h;
  const bool isCut = _clip && !_clip->Contains(FromSdl(target));
  const bool isSmall = IsSmall(target);
  const std::array part{source.x, source.y, source.w, source.h, target.w, target.h};
  const auto copyOf = [&](Color kept) { return Stretch{texture.serial, part, BytesOf(kept), Covers(kept)}; };
  const Texture* drawn = &texture;
  const SDL_Rect* drawnPart = &source;
  if (isStretched && (isCut || isSmall)) {
    if (const Texture* stretched = Kept(texture, source, copyOf(kUntinted))) {
      drawn = stretched;
      drawnPart = nullptr;
    } else if (isCut) {
      return;
    }
  }
  if (isSmall && !IsUntinted(tint)) {
    const SDL_Rect whole{0, 0, target.w, target.h};
    const Texture* tinted = Kept(*drawn, drawnPart ? *drawnPart : whole, copyOf(tint));
    if (tinted) return Copy(*tinted, nullptr, target, kUntinted);
  }
  Copy(*drawn, drawnPart, target, tint);
}

bool Painter::IsSmall(const SDL_Rect& target) const {
  constexpr long long kSmallPerWindow = 16;
  const Vec2i window = OutputSize();
  return kSmallPerWindow * target.w * target.h <= static_cast<long long>(window.x) * window.y;
}

// Blending an opaque pixel gives the pixel itself, only at greater cost.
void Painter::Copy(const Texture& texture, const SDL_Rect* source, const SDL_Rect& target, Color tint) {
  SetTint(*texture.handle, BytesOf(tint));
  const bool covers = texture.isOpaque && Covers(tint);
  if (covers) SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(&_renderer, texture.handle.get(), source, &target);
  if (covers) SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
}

// Stretched as SDL stretches a blended copy before it tints and blends it, and tinted without blending, so that
// blending the copy untinted gives what blending the picture tinted would, within a few steps of a colour.
const Texture* Painter::Kept(const Texture& texture, const SDL_Rect& source, const Stretch& copy) {
  if (const Texture* kept = _stretched.Use(copy)) return kept;
  Uint32 format = 0;
  SDL_QueryTexture(texture.handle.get(), &format, nullptr, nullptr, nullptr);
  const int width = copy.pixels[4];
  const int height = copy.pixels[5];
  const Vec2i window = OutputSize();
  const long long largest = std::max(kLargestStretch, kLargestStretchInWindows * window.x * window.y);
  if (static_cast<long long>(width) * height > largest) return nullptr;
  Texture made = Texture::Target(_renderer, format, {width, height});
  if (!made.handle) return nullptr;

  SDL_Texture* const previous = SDL_GetRenderTarget(&_renderer);
  SDL_SetRenderTarget(&_renderer, made.handle.get());
  SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_NONE);
  SetTint(*texture.handle, copy.tint);
  SDL_RenderCopy(&_renderer, texture.handle.get(), &source, nullptr);
  SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(&_renderer, previous);
  ApplyClip();  // a change of target forgets it
  made.isOpaque = texture.isOpaque && copy.covers;
  return &_stretched.Add(copy, std::move(made));
}

void Painter::ApplyClip() {
  if (!_clip) return;
  const SDL_Rect pixels = ToSdl(*_clip);
  SDL_RenderSetClipRect(&_renderer, &pixels);
}

}  // namespace platform
