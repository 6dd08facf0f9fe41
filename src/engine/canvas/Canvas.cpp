/*
 * Passes the sorting order on to drawing, and measures scale as the world length of a local x
 * unit.
 */
#include "engine/canvas/Canvas.h"

#include "engine/draw/DrawContext.h"
#include "engine/scene/Transform.h"

namespace engine {

float Canvas::scaleFactor() const { return glm::length(Vec2(transform().localToWorld()[0])); }

void Canvas::Prepare(DrawContext& context) const { context.Lift(sortingOrder); }

}  // namespace engine
