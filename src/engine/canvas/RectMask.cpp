/*
 * Narrows the clip to the upright box around the object's world corners, which is larger than a
 * turned rectangle.
 */
#include "engine/canvas/RectMask.h"

#include "engine/draw/DrawContext.h"
#include "engine/scene/Transform.h"

namespace engine {

void RectMask::Prepare(DrawContext& context) const { context.Clip(BoundsOf(transform().WorldCorners())); }

bool RectMask::AdmitsPointer(Vec2 worldPoint) const { return transform().Contains(worldPoint); }

}  // namespace engine
