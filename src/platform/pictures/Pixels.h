#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/base/Math.h"
#include "platform/Sdl.h"

// Every surface of this layer holds one 0xAARRGGBB word per pixel, its colour not multiplied by its alpha.
namespace platform {

Owned<SDL_Surface> NewSurface(engine::Vec2i size);
/// Throws when the file cannot be read.
Owned<SDL_Surface> LoadSurface(const std::filesystem::path& png);

engine::Vec2i SizeOf(const SDL_Surface& surface);
/// Row 0 is the top one.
std::span<std::uint32_t> RowOf(const SDL_Surface& surface, int row);
constexpr std::uint8_t AlphaOf(std::uint32_t pixel) { return pixel >> 24; }

/// Gives clear pixels the colour of a visible neighbour. Filtering mixes them in, and black ones make a dark fringe.
void BleedColors(SDL_Surface& surface);
Owned<SDL_Surface> WithClearWhiteMargin(const SDL_Surface& surface, int margin);

}  // namespace platform
