/*
 * Moves a transform along a path of points, either once while it shrinks to nothing or there and
 * back for a number of cycles. Both ways need a transform and at least two points, start by
 * placing it on the first point, and take their duration from the move config by normalized
 * distance.
 */
#include "ui/board/effects/TransformMover.h"

#include "engine/tween/Tweens.h"

namespace com::Vantrel {
namespace {

bool CanMove(const Handle<Transform>& animatedTransform, const TransformMover::Path& pathPoints) {
  return animatedTransform && pathPoints.size() >= 2;
}

}  // namespace

float TransformMover::MoveTransform(Handle<Transform> animatedTransform, const Path& pathPoints,
                                    float normalizedDistance, float delay) {
  if (!CanMove(animatedTransform, pathPoints)) return 0;
  animatedTransform->SetPosition(pathPoints.front());
  const float duration = moveConfig().GetDuration(normalizedDistance);
  Follow(*animatedTransform, pathPoints, duration).SetDelay(delay);
  engine::Tweens::Scale(*animatedTransform, Vec3(0), duration).SetEase(moveConfig().scaleCurve).SetDelay(delay);
  // The seconds until the move ends, delay included: a duration of 0.5 after a delay of 0.2 gives
  // 0.7.
  return duration + delay;
}

void TransformMover::LoopMovement(Handle<Transform> animatedTransform, const Path& pathPoints, float normalizedDistance,
                                  int cycles, float delay) {
  if (!CanMove(animatedTransform, pathPoints)) return;
  animatedTransform->SetPosition(pathPoints.front());
  // One cycle goes there and back, so a duration of 2 seconds gives 1 to each leg.
  const float halfDuration = moveConfig().GetDuration(normalizedDistance) / 2;
  engine::Sequence loop = engine::Tweens::MakeSequence(*animatedTransform);
  if (delay > 0) loop.AppendInterval(delay);
  // The second leg takes the points in reverse, so it sets out from where the first one ended.
  loop.Append(Follow(*animatedTransform, pathPoints, halfDuration))
      .Append(Follow(*animatedTransform, Path(pathPoints.rbegin(), pathPoints.rend()), halfDuration))
      .SetLoops(cycles);
}

engine::Tween TransformMover::Follow(Transform& animatedTransform, const Path& pathPoints, float seconds) const {
  return engine::Tweens::MoveAlong(animatedTransform, pathPoints, seconds).SetEase(moveConfig().moveCurve);
}

}  // namespace com::Vantrel
