#pragma once

#include "ads/Placements.h"
#include "core/Engine.h"

namespace com::Vantrel {

namespace Ads {
class RewardedAdButton;
}

class Kit;

/// Makes the object of a kit button, labelled or round, ask for the placement's video. A badge on its top right corner
/// shows whether there is one.
Ads::RewardedAdButton& MakeAdButton(const Kit& kit, SceneObject& button, PLACEMENTS_ENUM placement);

}  // namespace com::Vantrel
