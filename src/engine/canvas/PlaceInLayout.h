#pragma once

#include "engine/scene/Transform.h"

namespace engine {

/// Sizes a layout's child and puts its centre there, measured from the centre of its parent, whatever its pivot.
inline void PlaceInLayout(Transform& child, Vec2 center, Vec2 size) {
  constexpr Vec2 kMiddle{0.5f};
  child.SetAnchors(kMiddle, kMiddle).SetSizeDelta(size).SetAnchoredPosition(center + (child.pivot() - kMiddle) * size);
}

}  // namespace engine
