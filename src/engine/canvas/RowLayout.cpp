#include "engine/canvas/RowLayout.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void RowLayout::Arrange() {
  auto shown = object().children() | std::views::filter(&SceneObject::isActiveSelf);
  float width = -_spacing;
  for (const auto& child : shown) width += child->transform().sizeDelta().x + _spacing;

  float left = -width / 2;
  for (const auto& child : shown) {
    const float childWidth = child->transform().sizeDelta().x;
    child->transform().CenterAt({left + childWidth / 2, 0});
    left += childWidth + _spacing;
  }
}

}  // namespace engine
