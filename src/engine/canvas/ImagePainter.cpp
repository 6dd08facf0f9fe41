/*
 * Turns one image into quads: stretched, nine-sliced, tiled or as a radial sector. The rectangular
 * ways go through PaintPatch, which cuts each patch to the horizontally filled part, while the
 * sector builds its own corners. Each way ends in Emit, which takes local corners to world space
 * and hands the quad to the draw context.
 */
#include "engine/canvas/ImagePainter.h"

#include "engine/canvas/Image.h"
#include "engine/draw/DrawContext.h"
#include "engine/draw/Flipbook.h"
#include "engine/draw/Sprite.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle{0.5f};

/// Where a ray from the middle of the unit square leaves it, `turns` clockwise from the top.
Vec2 EdgePoint(float turns) {
  const float angle = glm::radians(turns * 360);
  const Vec2 direction(std::sin(angle), std::cos(angle));
  // Dividing by the larger component stretches the direction until it meets the square: an eighth
  // of a turn gives the corner (1, 1), a quarter gives (1, 0.5).
  return kMiddle + kMiddle * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

Vec2 PointIn(const Rect& rect, Vec2 fraction) { return glm::mix(rect.min, rect.max, fraction); }

Rect CellOf(const std::array<Vec2, 4>& lines, int column, int row) {
  return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

}  // namespace

ImagePainter::ImagePainter(const Image& image, const Rect& area, DrawContext& context)
    : _image(image), _area(area), _filled(area), _plane(image.transform()), _context(context) {
  // PaintPatch cuts to this rectangle: at 0.25, an area 200 wide shows its left 50.
  if (image.fillAmount < 1) _filled.max.x = glm::mix(area.min.x, area.max.x, image.fillAmount);
}

void ImagePainter::Paint() {
  // Tested first, so a partial radial fill shows the whole sprite without slices or material
  // effects, and also works without a sprite.
  if (_image.fill == Image::Fill::Radial && _image.fillAmount < 1) return PaintSector();
  if (!_image.sprite) return PaintPatch(_area, kWholeSprite, Vec2(1));
  switch (_image.material.effect) {
    case Material::Effect::Scroll: return PaintTiled();
    case Material::Effect::Flipbook: return PaintStretched(FlipbookFrame(_image.material));
    case Material::Effect::None: return _image.sprite->slice == Vec4(0) ? PaintStretched(kWholeSprite) : PaintSliced();
  }
}

void ImagePainter::PaintStretched(const Rect& spritePart) {
  // Only the part shown counts: half of a sprite 100 wide, spread over 200 units, is magnified 4
  // times.
  PaintPatch(_area, spritePart, _area.size() / (_image.sprite->size * spritePart.size()));
}

void ImagePainter::PaintSliced() {
  const Sprite& sprite = *_image.sprite;
  const Vec2 low(sprite.slice.x, sprite.slice.y);
  const Vec2 high(sprite.slice.z, sprite.slice.w);
  // Both axes shrink alike, so that round corners stay round.
  const Vec2 room = _area.size() / glm::max(low + high, Vec2(1));
  // Borders are never enlarged. Two of 30 in an area 40 wide shrink to two thirds, or 20 each, and
  // leave the middle column no width.
  const float shrink = std::min({1.0f, room.x, room.y});

  const std::array lines{_area.min, _area.min + low * shrink, _area.max - high * shrink, _area.max};
  const std::array spriteLines{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      PaintPatch(CellOf(lines, column, row), CellOf(spriteLines, column, row), Vec2(shrink));
    }
  }
}

void ImagePainter::PaintTiled() {
  const Vec2 tile = _image.sprite->size;
  // Only the fraction of the offset matters, so 1.25 and -0.75 both move the start a quarter tile
  // back. It never lies past the area's corner, so no gap opens there, and PaintPatch trims the
  // overhang.
  const Vec2 start = _area.min - glm::fract(_image.material.textureOffset) * tile;
  for (float y = start.y; y < _area.max.y; y += tile.y) {
    for (float x = start.x; x < _area.max.x; x += tile.x) {
      PaintPatch({{x, y}, Vec2(x, y) + tile}, kWholeSprite, Vec2(1));
    }
  }
}

void ImagePainter::PaintSector() {
  constexpr float kEighth = 0.125f;  // no eighth of a turn goes round a corner
  const Vec2 magnification = _image.sprite ? _area.size() / _image.sprite->size : Vec2(1);
  // A fill of 0.3 takes three pieces, which end at 0.125, 0.25 and 0.3.
  for (float from = 0; from < _image.fillAmount; from += kEighth) {
    const Vec2 end = EdgePoint(std::min(from + kEighth, _image.fillAmount));
    // Each piece is a triangle from the middle, its last corner doubled to fill a quad. The same
    // points place it on the sprite, so the picture stays still while the fill grows.
    const Corners points{kMiddle, EdgePoint(from), end, end};
    Corners corners;
    std::ranges::transform(points, corners.begin(), [&](Vec2 point) { return PointIn(_area, point); });
    Emit(corners, points, magnification);
  }
}

void ImagePainter::PaintPatch(const Rect& patch, const Rect& spritePart, Vec2 magnification) {
  const Rect shown{glm::max(patch.min, _filled.min), glm::min(patch.max, _filled.max)};
  // Skips patches beyond the fill and those without width or height, which also keeps the division
  // by the patch's size below from meeting zero.
  if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
  // Measured against the uncut patch, so a partial fill cuts the picture off and does not squeeze
  // it.
  const auto onSprite = [&](Vec2 point) { return PointIn(spritePart, (point - patch.min) / patch.size()); };
  Emit(CornersOf(shown), CornersOf({onSprite(shown.min), onSprite(shown.max)}), magnification);
}

void ImagePainter::Emit(const Corners& localCorners, const Corners& spritePoints, Vec2 magnification) {
  // The context takes a single scale, so the more magnified axis decides.
  const Vec2 scale = magnification * _plane.scale();
  _context.Draw({.corners = _plane.ToWorld(localCorners),
                 .color = _image.color,
                 .sprite = _image.sprite.get(),
                 .spritePoints = spritePoints,
                 .spriteScale = std::max(scale.x, scale.y)});
}

}  // namespace engine
