#pragma once

#include <array>
#include <cstdint>

#include "platform/Sdl.h"
#include "platform/render/Region.h"

// Drawing on pixels of this layer's format, done by the game itself where there is no graphics card. A target is opaque
// and stays so. Each pixel drawn follows from what is drawn and where that pixel lies, never from the clip, so that a
// picture drawn in parts is the same as one drawn whole.
namespace platform::raster {

/// Red, green, blue and alpha as whole steps, by which a picture's are multiplied.
using Tint = std::array<std::uint8_t, 4>;
constexpr Tint kUntinted{255, 255, 255, 255};
/// Each part rounded to the nearest step.
Tint TintOf(engine::Color color);
/// Whether all give the same tint.
bool IsUniform(const std::array<engine::Color, 4>& colors);

/// The same pixels of a picture of the same size.
void Copy(SDL_Surface& target, const SDL_Surface& source, const PixelRect& rect);
/// Sets the pixels to an opaque colour.
void Cover(SDL_Surface& target, const PixelRect& rect, Tint color);
/// Blends a colour over the pixels.
void Blend(SDL_Surface& target, const PixelRect& rect, Tint color);
/// Blends the pixels of `part` of the picture, tinted, with the top left of that part at `at`, where they fall within
/// `clip`.
void Blend(SDL_Surface& target, const PixelRect& clip, const SDL_Surface& picture, const PixelRect& part,
           engine::Vec2i at, Tint tint);

/// A convex quad on the target, in pixels, given by its corners in order; a triangle when the last two are the same.
/// At each corner, a colour, and for a picture a point on it, in fractions of it from its top left.
struct Shape {
  engine::Corners corners;
  std::array<engine::Color, 4> colors;
  engine::Corners points{};
};

/// Blends those pixels whose centres the shape holds, within `clip`: of the colours, or of the picture's nearest pixel
/// tinted by them. A pixel on an edge between two shapes is drawn by one of them. The colours and points are taken as
/// they fall on a parallelogram, as every quad drawn is one.
void Blend(SDL_Surface& target, const PixelRect& clip, const Shape& shape, const SDL_Surface* picture);
/// The same pixels as copying `clip` from `below`, a picture as large as the target, and blending the shape over them,
/// in one pass: the shape's pixels are read from `below` and written once.
void CopyAndBlend(SDL_Surface& target, const SDL_Surface& below, const PixelRect& clip, const Shape& shape,
                  const SDL_Surface* picture);

}  // namespace platform::raster
