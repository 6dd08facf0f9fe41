/*
 * Adds up the row's width first, then places the children from its left end.
 */
#include "engine/canvas/RowLayout.h"

#include <ranges>

#include "engine/canvas/PlaceInLayout.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void RowLayout::Arrange() {
  auto shown = object().children() | std::views::filter(&SceneObject::isActiveSelf);
  // Each child adds one spacing too many: three of width 100 with spacing 10 give -10 + 330 = 320,
  // so the row starts at -160.
  float width = -_spacing;
  for (const auto& child : shown) width += child->transform().sizeDelta().x + _spacing;

  float left = -width / 2;
  for (const auto& child : shown) {
    const Vec2 size = child->transform().sizeDelta();
    PlaceInLayout(child->transform(), {left + size.x / 2, 0}, size);
    left += size.x + _spacing;
  }
}

}  // namespace engine
