#pragma once

#include "engine/scene/Drawable.h"

namespace engine {

/// Draws the meshes below it from far to near, without perspective, flat-shaded by a light from the top left.
class MeshStage final : public Drawable {
 public:
  void Draw(DrawContext& context) const override;
};

}  // namespace engine
