#pragma once

#include <span>
#include <vector>

#include "engine/draw/Quad.h"

namespace engine {

/// What a drawable draws into. Positions are in world space. Each object gets a copy of its parent's context, so what
/// `Drawable::Prepare` changes holds for that object's subtree and no further.
class DrawContext final {
 public:
  /// All that the context adds to a quad drawn through it.
  struct State {
    Color tint;
    float scale = 1;
    Vec2 shift{0};
    Rect clip = kScreenRect;
    int sortingOrder = 0;

    bool operator==(const State&) const = default;
  };

  /// Quads of order 0 go to `unlifted` in drawing order, and the others to `lifted`, to be sorted into place later.
  DrawContext(std::vector<Quad>& unlifted, std::vector<Quad>& lifted) : _unlifted(&unlifted), _lifted(&lifted) {}

  /// The whole sprite, tinted. It must outlive the frame; null draws the plain colour.
  void DrawSprite(const Sprite* sprite, const Corners& corners, Color tint);
  void DrawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  /// Fills in the quad's clip and order. One that cannot be seen is left out.
  void Draw(Quad quad);

  void Tint(Color tint) { _state.tint = _state.tint * tint; }
  void ScaleAbout(Vec2 center, float factor);
  void Clip(const Rect& rect);
  /// An order below the present one changes nothing.
  void Lift(int sortingOrder) { _state.sortingOrder = std::max(_state.sortingOrder, sortingOrder); }

  bool IsInvisible() const { return _state.tint.a <= 0; }
  const State& state() const { return _state; }

  /// How many quads of the present order have been drawn so far, by anyone.
  std::size_t drawnCount() const { return Drawn().size(); }
  /// Those of the present order drawn since the count was `from`.
  std::span<const Quad> DrawnSince(std::size_t from) const { return std::span(Drawn()).subspan(from); }
  /// Appends quads as they were drawn before, in a context of the same state.
  void Repeat(std::span<const Quad> quads) { Drawn().insert(Drawn().end(), quads.begin(), quads.end()); }

 private:
  Vec2 Place(Vec2 point) const { return point * _state.scale + _state.shift; }
  std::vector<Quad>& Drawn() const { return _state.sortingOrder == 0 ? *_unlifted : *_lifted; }

  std::vector<Quad>* _unlifted;
  std::vector<Quad>* _lifted;
  State _state;
};

/// The smallest upright rectangle around the corners.
Rect BoundsOf(const Corners& corners);

}  // namespace engine
