#pragma once

#include "scene/kit/Motions.h"

namespace com::Vantrel {

class Kit;

/// Adds coins that burst from one object and fly to another, which bounces as they land. The first lands half-way
/// through the pose, and the last at its end.
Pose AddCoinFlight(const Kit& kit, SceneObject& parent, SceneObject& source, SceneObject& target);

}  // namespace com::Vantrel
