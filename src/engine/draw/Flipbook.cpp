/*
 * Picks the cell of a sprite sheet from a material's named values, with a default for each one
 * that is not set.
 */
#include "engine/draw/Flipbook.h"

namespace engine {
namespace {

template <class Properties>
auto ValueOr(const Properties& properties, std::string_view name, typename Properties::mapped_type fallback) {
  const auto found = properties.find(name);
  return found == properties.end() ? fallback : found->second;
}

}  // namespace

Rect FlipbookFrame(const Material& material) {
  const auto number = [&](std::string_view name, float fallback) { return ValueOr(material.floats, name, fallback); };
  // At least one whole cell each way, which keeps the divisions and the clamping ranges below
  // valid.
  const Vec2 sheet = glm::max(glm::floor(Vec2(number("_Width", 1), number("_Height", 1))), Vec2(1));
  const float frameCount = std::clamp(number("_MaxFrames", sheet.x * sheet.y), 1.0f, sheet.x * sheet.y);
  // An animation that has run to its very end rests on its last frame.
  const float frame = std::floor(std::clamp(number("_FlipbookTime", 0) * number("_Speed", 1), 0.0f, frameCount - 1));

  const Vec4 direction = ValueOr(material.vectors, "_Direction", Vec4(1));
  // Rows count from the top here but from the bottom in the result, so reading downwards flips
  // them. In a sheet of 4 by 2, frame 5 is cell (1, 1), which becomes (1, 0) and gives (0.25, 0)
  // to (0.5, 0.5).
  Vec2 cell(std::fmod(frame, sheet.x), std::floor(frame / sheet.x));
  if (direction.x < 0) cell.x = sheet.x - 1 - cell.x;
  if (direction.y >= 0) cell.y = sheet.y - 1 - cell.y;
  return {cell / sheet, (cell + 1.0f) / sheet};
}

}  // namespace engine
