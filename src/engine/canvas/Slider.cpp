/*
 * Clamps the value and anchors the fill to that fraction of its parent: 0.25 covers the left
 * quarter.
 */
#include "engine/canvas/Slider.h"

#include "engine/scene/Transform.h"

namespace engine {

void Slider::SetValue(float value) {
  _value = Clamp01(value);
  if (_fill) _fill->SetAnchors(Vec2(0), {_value, 1}).SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace engine
