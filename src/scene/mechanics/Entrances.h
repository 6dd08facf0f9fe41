#pragma once

#include <functional>

#include "core/Engine.h"

namespace com::Vantrel {

/// Runs `pose` from 0 to 1 each time the object is shown, and then holds it.
engine::AnimationStates& PlayWhenShown(SceneObject& object, float seconds, std::function<void(float)> pose);

/// Scales the object up from nothing, with a small overshoot, each time it is shown.
void PopInWhenShown(SceneObject& object);

}  // namespace com::Vantrel
