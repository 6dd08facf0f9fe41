#pragma once

#include "powerups/PowerupProfile.h"

namespace com::Vantrel {

class AssetNode;
class Identities;

/// The profile's name also names its identity. Refuses a negative amount, and a pack whose price overflows.
PowerupProfileRef ReadPowerupProfile(const AssetNode& node, Identities& identities);

}  // namespace com::Vantrel
