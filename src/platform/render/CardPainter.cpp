#include "platform/render/CardPainter.h"

#include <SDL.h>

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

Texture CardPainter::Prepare(Owned<SDL_Surface> pixels) const { return {*_renderer, *pixels}; }

void CardPainter::Clip(const PixelRect& rect) {
  if (_clip == rect) return;
  _clip = rect;
  ApplyClip();
}

Texture CardPainter::NewCanvas() const {
  SDL_Window* const window = SDL_RenderGetWindow(_renderer.get());
  const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_ARGB8888};
  return Texture::Target(*_renderer, format, OutputSize());
}

void CardPainter::DrawOn(const Texture* canvas) {
  SDL_SetRenderTarget(_renderer.get(), canvas ? canvas->handle.get() : nullptr);
  ApplyClip();  // a change of target forgets it
}

void CardPainter::CopyFrom(const Texture& canvas, const PixelRect& rect) {
  Clip(rect);
  const SDL_Rect pixels = ToSdl(rect);
  SDL_SetTextureBlendMode(canvas.handle.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(_renderer.get(), canvas.handle.get(), &pixels, &pixels);
}

void CardPainter::Cover(const PixelRect& rect, Color color) {
  const auto [r, g, b, a] = ToSdl(color);
  const SDL_Rect pixels = ToSdl(rect);
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer.get(), r, g, b, a);
  SDL_RenderFillRect(_renderer.get(), &pixels);
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

void CardPainter::Fill(const Corners& corners, const std::array<Color, 4>& colors) {
  DrawTriangles(*_renderer, nullptr, corners, {}, colors);
}

bool CardPainter::PaintsAlike(const Corners& one, Color oneTint, const Corners& other, Color otherTint) const {
  return one == other && raster::TintOf(oneTint) == raster::TintOf(otherTint);
}

void CardPainter::Paint(const Corners& corners, const Texture& texture, Corners points, Color tint) {
  if (!texture.handle) return;
  DrawTriangles(*_renderer, texture.handle.get(), corners, FromTopLeft(points), {tint, tint, tint, tint});
}

void CardPainter::Show(const Region&) { SDL_RenderPresent(_renderer.get()); }

void CardPainter::ApplyClip() {
  if (!_clip) return;
  const SDL_Rect pixels = ToSdl(*_clip);
  SDL_RenderSetClipRect(_renderer.get(), &pixels);
}

}  // namespace platform
