/*
 * Adds a TransformMover to an object, with settings read from tuning, checked, and handed over as
 * a shared immutable object.
 */
#include "scene/effects/Mover.h"

#include "scene/assets/Amounts.h"
#include "scene/assets/AssetNode.h"
#include "ui/board/effects/TransformMover.h"

namespace com::Vantrel {

TransformMover& AddTransformMover(SceneObject& object, const AssetNode& tuning) {
  const auto moveConfig = tuning.As<TransformMoverConfig::Config>();
  // The checks come before the component is added, so rejected tuning adds no mover. Equal
  // durations pass.
  ReadPositive(tuning["minDuration"]);
  if (moveConfig.maxDuration < moveConfig.minDuration) tuning["maxDuration"].Fail("must not be below minDuration");
  auto& mover = object.Add<TransformMover>();
  mover.config().data = std::make_shared<const TransformMoverConfig>(TransformMoverConfig{moveConfig});
  return mover;
}

}  // namespace com::Vantrel
