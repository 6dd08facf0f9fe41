/*
 * Applies the context's state to each quad on its way into a list: corners are scaled and shifted,
 * the colour is tinted, and clip and order are filled in. `ScaleAbout` and `Clip` affect only what
 * is drawn afterwards.
 */
#include "engine/draw/DrawContext.h"

#include "engine/draw/Sprite.h"

namespace engine {
namespace {

bool CanBeSeen(const Quad& quad) {
  Rect bounds = BoundsOf(quad.corners);
  const Vec2 size = bounds.size();
  if (quad.glyph.character) bounds = {bounds.min - size, bounds.max + size};  // ink reaches outside the square
  return quad.color.a > 0 && size.x > 0 && size.y > 0 && bounds.Overlaps(quad.clip);
}

// The more stretched axis decides: a 100 by 50 sprite drawn at 200 by 200 gives 4, not 2.
float ScaleOf(const Sprite& sprite, const Corners& corners) {
  return std::max(glm::distance(corners[0], corners[3]) / sprite.size.x,
                  glm::distance(corners[0], corners[1]) / sprite.size.y);
}

}  // namespace

void DrawContext::DrawSprite(const Sprite* sprite, const Corners& corners, Color tint) {
  Draw({.corners = corners, .color = tint, .sprite = sprite, .spriteScale = sprite ? ScaleOf(*sprite, corners) : 1});
}

void DrawContext::DrawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) { Draw({.corners = {a, b, c, c}, .color = color}); }

void DrawContext::Draw(Quad quad) {
  for (Vec2& corner : quad.corners) corner = Place(corner);
  quad.color = quad.color * _state.tint;
  quad.clip = _state.clip;
  quad.sortingOrder = _state.sortingOrder;
  if (CanBeSeen(quad)) Drawn().push_back(quad);
}

void DrawContext::ScaleAbout(Vec2 center, float factor) {
  // Needs the old scale, so it comes first. Doubling about 100 from the initial state gives shift
  // -100 and scale 2, which leaves 100 in place.
  _state.shift += center * (1 - factor) * _state.scale;
  _state.scale *= factor;
}

void DrawContext::Clip(const Rect& rect) {
  Rect& clip = _state.clip;
  // The stored clip is already scaled and shifted, so the new rectangle must be placed before the
  // two are intersected.
  clip = {glm::max(clip.min, Place(rect.min)), glm::min(clip.max, Place(rect.max))};
  // With nothing left to show, the context becomes invisible, and `DrawTree` skips the object and
  // its children.
  if (clip.size().x <= 0 || clip.size().y <= 0) _state.tint.a = 0;
}

Rect BoundsOf(const Corners& corners) {
  const auto& [a, b, c, d] = corners;
  return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

}  // namespace engine
