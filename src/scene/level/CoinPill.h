#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class Kit;

/// Adds a label of the player's coins to a full-screen parent, and gives the coin at its left end.
SceneObject& AddCoinPill(const Kit& kit, SceneObject& parent);

}  // namespace com::Vantrel
