#pragma once

#include "engine/scene/Drawable.h"

namespace engine {

/// While enabled, clips its object and everything below it to its rectangle.
class RectMask final : public Drawable {
 public:
  void Prepare(DrawContext& context) const override;
  bool AdmitsPointer(Vec2 worldPoint) const override;
};

}  // namespace engine
