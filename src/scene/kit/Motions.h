#pragma once

#include <functional>

#include "core/Engine.h"

// Ornaments that play whenever their object is enabled. They use no tweens, so the end of a fly-out leaves them alone.

namespace com::Vantrel {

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

}  // namespace com::Vantrel
