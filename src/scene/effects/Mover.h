#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class AssetNode;
class TransformMover;

/// `tuning` holds the fields of `TransformMoverConfig::Config`.
TransformMover& AddTransformMover(SceneObject& object, const AssetNode& tuning);

}  // namespace com::Vantrel
