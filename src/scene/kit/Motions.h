#pragma once

#include <functional>

#include "core/Engine.h"

// Ornaments that play whenever their object is enabled. They use no tweens, so the end of a fly-out leaves them alone.

namespace com::Vantrel {

class Kit;

/// Takes the progress, from 0 to 1.
using Pose = std::function<void(float)>;

/// Plays once, and holds the last pose.
engine::AnimationStates& PlayWhenShown(SceneObject& object, float seconds, Pose pose);
void LoopWhileShown(SceneObject& object, float seconds, Pose pose);
void PopInWhenShown(SceneObject& object);

/// Grows from nothing with a small overshoot.
Pose PopIn(SceneObject& object);
/// One clockwise turn.
Pose Spin(SceneObject& object);
/// Up and down once, about the place where the object is now.
Pose Bob(SceneObject& object, float height);

/// A sunburst that turns slowly. A negative speed turns it anticlockwise.
void AddRays(const Kit& kit, SceneObject& parent, Vec2 position, float diameter, Color color, float speed = 18);
/// Sparkles that twinkle out of step, scattered around a ring.
void AddSparkles(const Kit& kit, SceneObject& parent, Vec2 position, float radius);
void AddConfetti(const Kit& kit, SceneObject& parent, Vec2 position);
/// An object that springs up from nothing, and then floats.
SceneObject& AddFloatingStage(SceneObject& parent, Vec2 position);

}  // namespace com::Vantrel
