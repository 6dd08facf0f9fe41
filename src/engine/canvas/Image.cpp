/*
 * Draws a picture through a memo of its inputs and tests presses against it. Both use the same
 * area, so the alpha test looks at the spot where the sprite was painted.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/ImagePainter.h"
#include "engine/draw/Sprite.h"

namespace engine {
namespace {

/// The local rectangle that the picture covers.
Rect AreaOf(const Image& image) {
  const Rect& rect = image.transform().rect();
  if (!image.preservesAspect || !image.sprite) return rect;
  const Vec2 room = rect.size() / image.sprite->size;
  // The smaller ratio fits both axes: a 100 by 50 sprite in a 200 by 200 rectangle has room for 2
  // and 4, and covers 200 by 100.
  return Rect::Around(rect.center(), image.sprite->size * std::min(room.x, room.y));
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) transform().SetAnchors(transform().anchorMin(), transform().anchorMin()).SetSizeDelta(sprite->size);
}

void Image::Draw(DrawContext& context) const {
  if (color.a <= 0 || fillAmount <= 0) return;
  const auto paint = [&] { ImagePainter(*this, AreaOf(*this), context).Paint(); };
  // A scrolling or flipping picture changes with its material's figures, which are not worth comparing.
  if (material.effect != Material::Effect::None) return paint();
  const Transform& place = transform();
  _drawn.Draw(context, {Plane(place), place.rect(), sprite.get(), color, fillAmount, fill, preservesAspect}, [&] {
    _drawnSprite = sprite;
    paint();
  });
}

bool Image::IsHit(Vec2 worldPoint) const {
  if (!takesPointer || !transform().Contains(worldPoint)) return false;
  // Without a threshold, a sprite or alpha data, the whole rectangle takes the press, even the
  // margins beside a picture that keeps its aspect.
  if (alphaHitThreshold <= 0 || !sprite || !sprite->alphaAt) return true;
  const Rect area = AreaOf(*this);
  const Vec2 point = *transform().ToLocal(worldPoint);
  // The area is checked first, which keeps the fraction for alphaAt from 0 to 1 and avoids
  // dividing by an empty area, since that contains no point.
  return area.Contains(point) && sprite->alphaAt((point - area.min) / area.size()) >= alphaHitThreshold;
}

}  // namespace engine
