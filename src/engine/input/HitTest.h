#pragma once

#include "engine/Fwd.h"
#include "engine/base/Math.h"

namespace engine {

/// Of the objects at or below `root` that take a press at this point, the one that is drawn last. Null when none does.
SceneObject* TopmostHit(SceneObject& root, Vec2 worldPoint);

}  // namespace engine
