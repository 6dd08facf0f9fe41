/*
 * Draws quads, rectangles and textures through one SDL renderer. `Prepare` turns a surface into a
 * `CardTexture`, which `Paint` later draws; `Fill` takes the same path through `DrawTriangles`
 * without a texture. Blending is the renderer's resting state, set in the constructor, and `Fill`
 * relies on it.
 */
#include "platform/render/CardPainter.h"

#include <SDL.h>

#include "platform/render/CardTexture.h"
#include "platform/render/Raster.h"

namespace platform {
namespace {

using engine::Color;
using engine::Corners;
using engine::Vec2i;

SDL_Color ToSdl(Color color) {
  const auto [r, g, b, a] = raster::TintOf(color);
  return {r, g, b, a};
}

SDL_Rect ToSdl(const PixelRect& rect) {
  return {rect.min.x, rect.min.y, rect.max.x - rect.min.x, rect.max.y - rect.min.y};
}

void DrawTriangles(SDL_Renderer& renderer, SDL_Texture* texture, const Corners& corners, const Corners& points,
                   const std::array<Color, 4>& colors) {
  constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
  std::array<SDL_Vertex, 4> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {{corners[i].x, corners[i].y}, ToSdl(colors[i]), {points[i].x, points[i].y}};
  }
  // When the last two corners coincide the shape is a triangle, and the second triangle would have
  // no area.
  const int indexCount = corners[2] == corners[3] ? 3 : 6;
  SDL_RenderGeometry(&renderer, texture, vertices.data(), vertices.size(), kIndices.data(), indexCount);
}

}  // namespace

CardPainter::CardPainter(Owned<SDL_Renderer> renderer) : _renderer(std::move(renderer)) {
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

Vec2i CardPainter::OutputSize() const {
  Vec2i size(0);
  SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  return size;
}

// The texture holds its own copy, so the surface is freed on return. It belongs to this renderer
// and cannot be drawn by another.
std::unique_ptr<Texture> CardPainter::Prepare(Owned<SDL_Surface> pixels) const {
  return std::make_unique<CardTexture>(*_renderer, *pixels);
}

void CardPainter::Clip(const PixelRect& rect) {
  // `_clip` starts out empty, so the first call always reaches SDL; later ones do so only when the
  // rectangle changes.
  if (_clip == rect) return;
  _clip = rect;
  const SDL_Rect pixels = ToSdl(rect);
  SDL_RenderSetClipRect(_renderer.get(), &pixels);
}

void CardPainter::Cover(const PixelRect& rect, Color color) {
  const auto [r, g, b, a] = ToSdl(color);
  const SDL_Rect pixels = ToSdl(rect);
  // Replaces what is there, alpha included, even when the colour is translucent. Blending must be
  // put back afterwards, or the next `Fill` would overwrite too.
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer.get(), r, g, b, a);
  SDL_RenderFillRect(_renderer.get(), &pixels);
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

void CardPainter::Fill(const Corners& corners, const std::array<Color, 4>& colors) {
  DrawTriangles(*_renderer, nullptr, corners, {}, colors);
}

bool CardPainter::PaintsAlike(const Corners& one, Color oneTint, const Corners& other, Color otherTint) const {
  // Tints are compared in the converted form that the vertices carry, so colours that differ only
  // before the conversion count as alike.
  return one == other && raster::TintOf(oneTint) == raster::TintOf(otherTint);
}

void CardPainter::Paint(const Corners& corners, const Texture& texture, Corners points, Color tint) {
  // The cast is unchecked: `texture` must have come from the `Prepare` of a `CardPainter`.
  SDL_Texture& handle = static_cast<const CardTexture&>(texture).handle();
  DrawTriangles(*_renderer, &handle, corners, FromTopLeft(points), {tint, tint, tint, tint});
}

void CardPainter::Show() { SDL_RenderPresent(_renderer.get()); }

}  // namespace platform
