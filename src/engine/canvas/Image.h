#pragma once

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/canvas/Plane.h"
#include "engine/draw/Material.h"
#include "engine/draw/QuadMemo.h"
#include "engine/scene/Drawable.h"

namespace engine {

/// Draws a sprite over its object's rectangle, nine-sliced when the sprite has borders. Without a sprite it draws its
/// plain colour, and with alpha 0 it is an invisible target for presses.
class Image final : public Drawable {
 public:
  enum class Fill { Horizontal, Radial };

  explicit Image(SpriteRef initialSprite = nullptr, Color tint = kWhite)
      : sprite(std::move(initialSprite)), color(tint) {}

  SpriteRef sprite;
  Color color;
  Material material;
  /// Shrinks the picture to fit the rectangle in its own proportions.
  bool preservesAspect = false;
  /// The part that shows: from the left, or clockwise from the top.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;
  bool takesPointer = false;
  /// A press counts only where the sprite's alpha is at least this.
  float alphaHitThreshold = 0;

  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void Draw(DrawContext& context) const override;
  bool IsHit(Vec2 worldPoint) const override;

 private:
  /// All that a picture without an effect is drawn from.
  struct Inputs {
    Plane plane;
    Rect rect;
    const Sprite* sprite;
    Color color;
    float fillAmount;
    Fill fill;
    bool preservesAspect;

    bool operator==(const Inputs&) const = default;
  };

  mutable QuadMemo<Inputs> _drawn;
  /// The sprite that it was last drawn from, held so that no other can take its address and pass for it.
  mutable SpriteRef _drawnSprite;
};

}  // namespace engine
