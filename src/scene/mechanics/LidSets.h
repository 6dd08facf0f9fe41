#pragma once

#include <map>
#include <string>

#include "core/Engine.h"

namespace com::Vantrel {

class Assets;

/// The man-hole games of lid_sets.json by name. Each template's root has a `ManHoleLidDragManager`, and belongs under a
/// parent that is centred on the screen. A set that could not be finished is refused with an `AssetError`.
std::map<std::string, Template> LoadLidSets(const Assets& assets);

}  // namespace com::Vantrel
