#pragma once

#include <vector>

#include "engine/draw/Quad.h"

namespace engine {

/// What a drawable draws into. Positions are in world space. Each object gets a copy of its parent's context, so what
/// `Drawable::Prepare` changes holds for that object's subtree and no further.
class DrawContext final {
 public:
  explicit DrawContext(std::vector<Quad>& quads) : _quads(&quads) {}

  /// The whole sprite, tinted. It must outlive the frame; null draws the plain colour.
  void DrawSprite(const Sprite* sprite, const Corners& corners, Color tint);
  void DrawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  /// Fills in the quad's clip and order. One that cannot be seen is left out.
  void Draw(Quad quad);

  void Tint(Color tint) { _tint = _tint * tint; }
  void ScaleAbout(Vec2 center, float factor);
  void Clip(const Rect& rect);
  /// An order below the present one changes nothing.
  void Lift(int sortingOrder) { _sortingOrder = std::max(_sortingOrder, sortingOrder); }

  bool IsInvisible() const { return _tint.a <= 0; }

 private:
  Vec2 Place(Vec2 point) const { return point * _scale + _shift; }

  std::vector<Quad>* _quads;
  Color _tint;
  float _scale = 1;
  Vec2 _shift{0};
  Rect _clip = kScreenRect;
  int _sortingOrder = 0;
};

/// The smallest upright rectangle around the corners.
Rect BoundsOf(const Corners& corners);

}  // namespace engine
