#pragma once

#include "core/Engine.h"

// Ornaments for the moments worth marking. None of them moves by tweens, so all outlast a fly-out.

namespace com::Vantrel {

class Kit;

/// A sunburst that turns slowly. A negative speed turns it anticlockwise.
void AddRays(const Kit& kit, SceneObject& parent, Vec2 position, float diameter, Color color, float speed = 18);
/// Sparkles that twinkle out of step, scattered around a ring.
void AddSparkles(const Kit& kit, SceneObject& parent, Vec2 position, float radius);
/// Bursts whenever the parent becomes active.
void AddConfetti(const Kit& kit, SceneObject& parent, Vec2 position);
/// An object that springs up from nothing when it becomes active, and then floats.
SceneObject& AddFloatingStage(SceneObject& parent, Vec2 position);
/// A round face within a ring that drains. Gives the ring.
engine::Image& AddDial(const Kit& kit, SceneObject& parent, Vec2 position, float diameter);

}  // namespace com::Vantrel
