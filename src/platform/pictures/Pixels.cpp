/*
 * Makes, loads and edits surfaces in a single pixel format. `NewSurface` and `LoadSurface` both
 * yield `kFormat`, which lets `RowOf` treat a row as 32-bit words and lets the other functions
 * compare and mask whole pixels as numbers.
 */
#include "platform/pictures/Pixels.h"

#include <SDL_image.h>

namespace platform {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr std::uint32_t kColorBits = 0x00FFFFFF;

}  // namespace

Owned<SDL_Surface> NewSurface(engine::Vec2i size) {
  return Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, kFormat), "A picture cannot be made");
}

Owned<SDL_Surface> LoadSurface(const std::filesystem::path& png) {
  const Owned<SDL_Surface> decoded = Own(IMG_Load(png.c_str()), png.string());
  return Own(SDL_ConvertSurfaceFormat(decoded.get(), kFormat, 0), png.string());
}

engine::Vec2i SizeOf(const SDL_Surface& surface) { return {surface.w, surface.h}; }

std::span<std::uint32_t> RowOf(const SDL_Surface& surface, int row) {
  // The pitch is in bytes and may include padding after the last pixel, so rows cannot be stepped
  // by width.
  auto* first = static_cast<std::uint32_t*>(surface.pixels) + row * (surface.pitch / sizeof(std::uint32_t));
  return {first, first + surface.w};
}

void BleedColors(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const std::uint32_t* above = RowOf(surface, std::max(y - 1, 0)).data();
    const std::uint32_t* below = RowOf(surface, std::min(y + 1, surface.h - 1)).data();
    std::uint32_t* row = RowOf(surface, y).data();
    for (int x = 0; x < surface.w; ++x) {
      if (row[x] > kColorBits) continue;
      // Alpha is the top byte, so the greatest neighbour is the most opaque one.
      const std::uint32_t beside = std::max(row[std::max(x - 1, 0)], row[std::min(x + 1, surface.w - 1)]);
      // Of 0x80FF0000 and 0xFF000010 the second wins and is stored as 0x00000010. The mask keeps
      // the pixel clear, so any visible neighbour still outranks it when later pixels look at it.
      row[x] = std::max(beside, std::max(above[x], below[x])) & kColorBits;
    }
  }
}

Owned<SDL_Surface> WithClearWhiteMargin(const SDL_Surface& surface, int margin) {
  Owned<SDL_Surface> larger = NewSurface(SizeOf(surface) + 2 * margin);
  // As a pixel, `kColorBits` is white with zero alpha.
  SDL_FillRect(larger.get(), nullptr, kColorBits);
  for (int y = 0; y < surface.h; ++y) std::ranges::copy(RowOf(surface, y), RowOf(*larger, y + margin).begin() + margin);
  return larger;
}

}  // namespace platform
