/*
 * Draws a list in software onto a surface twice the wanted size, then shrinks that into the one
 * kept, from which colours are read and PNG files written.
 */
#include "platform/render/Snapshot.h"

#include <SDL_image.h>

#include "platform/pictures/Pixels.h"
#include "platform/render/PixelPainter.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

/// Software drawing knows only whole pixels. Drawn larger and then shrunk, it looks as it does on a graphics card.
constexpr int kOversampling = 2;

void DrawOn(SDL_Surface& surface, const engine::DrawList& list, const GameData& data) {
  // The time for loading has no practical limit, as this one frame is all that the renderer draws
  // and no later one would mend it.
  Renderer renderer(std::make_unique<PixelPainter>(surface), data, LoadBudget::Duration::max());
  renderer.Draw(list);
}

}  // namespace

Snapshot::Snapshot(const engine::DrawList& list, const GameData& data, engine::Vec2i size) : _pixels(NewSurface(size)) {
  const Owned<SDL_Surface> large = NewSurface(size * kOversampling);
  DrawOn(*large, list, data);
  SDL_SoftStretchLinear(large.get(), nullptr, _pixels.get(), nullptr);
}

// `pixel` must lie within the picture: 0 up to its size less one.
engine::Color Snapshot::ColorAt(engine::Vec2i pixel) const {
  SDL_Color color;
  SDL_GetRGB(RowOf(*_pixels, pixel.y)[pixel.x], _pixels->format, &color.r, &color.g, &color.b);
  return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f};
}

void Snapshot::SavePng(const std::filesystem::path& file) const {
  // RGB24 has no alpha, so the file holds colours alone.
  const auto opaque = Own(SDL_ConvertSurfaceFormat(_pixels.get(), SDL_PIXELFORMAT_RGB24, 0), file.string());
  if (IMG_SavePNG(opaque.get(), file.c_str()) != 0) ThrowSdlError(file.string());
}

}  // namespace platform
