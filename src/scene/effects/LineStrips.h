/*
 * Declares the one call that builds a line-clear effect from tuning.
 */
#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class AssetNode;
class BlockGridLineClearFx;
class Kit;

// `tuning` needs strips, defaultFx, defaultDelay and lineFxConfigs; defaultFx and the fx of each
// row must name an entry of strips.
BlockGridLineClearFx& AddLineStrips(SceneObject& parent, const Kit& kit, const AssetNode& tuning);

}  // namespace com::Vantrel
