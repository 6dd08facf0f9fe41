#include "platform/render/Painter.h"

#include <SDL.h>

namespace platform {
namespace {

using engine::Color;
using engine::Corners;
using engine::Vec2;
using engine::Vec2i;

SDL_Color ToSdl(Color color) {
  const auto byte = [](float value) { return static_cast<Uint8>(std::lround(engine::Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Rounds the edges, not the size, so that neighbours meet without a seam.
SDL_Rect ToSdl(Vec2 topLeft, Vec2 bottomRight) {
  const Vec2i min(glm::round(topLeft));
  const Vec2i max(glm::round(bottomRight));
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return info.flags & SDL_RENDERER_SOFTWARE;
}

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

}  // namespace

Painter::Painter(SDL_Renderer& renderer) : _renderer(renderer), _isSoftware(IsSoftware(renderer)) {
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

Vec2i Painter::OutputSize() const {
  Vec2i size(0);
  SDL_GetRendererOutputSize(&_renderer, &size.x, &size.y);
  return size;
}

void Painter::Clear(Color color) {
  _clip.reset();
  SDL_RenderSetClipRect(&_renderer, nullptr);
  const auto [r, g, b, a] = ToSdl(color);
  SDL_SetRenderDrawColor(&_renderer, r, g, b, a);
  SDL_RenderClear(&_renderer);
}

void Painter::Clip(const engine::Rect& rect) {
  if (_clip == rect) return;
  _clip = rect;
  const SDL_Rect pixels = ToSdl(rect.min, rect.max);
  SDL_RenderSetClipRect(&_renderer, &pixels);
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

// In software, only a copy of an upright rectangle is smoothed.
void Painter::Blit(const Corners& corners, const Texture& texture, const Corners& points, Color tint) {
  const Vec2 size(texture.size);
  const Vec2 from = glm::min(points[1] * size, size - 1.0f);
  const SDL_Rect source = ToSdl(from, glm::max(points[3] * size, from + 1.0f));
  const SDL_Rect target = ToSdl(corners[1], corners[3]);
  if (SDL_RectEmpty(&target)) return;

  const auto [r, g, b, a] = ToSdl(tint);
  SDL_SetTextureColorMod(texture.handle.get(), r, g, b);
  SDL_SetTextureAlphaMod(texture.handle.get(), a);
  SDL_RenderCopy(&_renderer, texture.handle.get(), &source, &target);
}

}  // namespace platform
