#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class Kit;
class PowerupUIItem;

/// Makes the object a round button of the power-up bar, with its caption hanging below.
PowerupUIItem& MakePowerupButton(const Kit& kit, SceneObject& root);

}  // namespace com::Vantrel
