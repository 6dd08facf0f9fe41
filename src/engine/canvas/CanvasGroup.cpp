/*
 * Gives the context a white tint whose alpha is clamped to 0 to 1.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/draw/DrawContext.h"

namespace engine {

void CanvasGroup::Prepare(DrawContext& context) const { context.Tint(kWhite.WithAlpha(Clamp01(alpha))); }

}  // namespace engine
