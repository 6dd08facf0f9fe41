#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

/// Makes and controls the running game's tweens. The first argument of each maker is the tween's target.
namespace engine::Tweens {

struct Shake {
  float strength = 1;
  int vibrato = 10;       ///< swings per second
  float randomness = 90;  ///< how many degrees a swing may stray from straight back
  bool fadesOut = true;
};

Tween Move(Transform& transform, Vec3 worldPosition, float seconds);
Tween MoveX(Transform& transform, float worldX, float seconds);
Tween MoveAnchored(Transform& transform, Vec2 position, float seconds);
Tween MoveAnchoredY(Transform& transform, float y, float seconds);
/// At an even pace along a Catmull-Rom curve from where the transform is through the world points.
Tween MoveAlong(Transform& transform, std::vector<Vec3> points, float seconds, int samplesPerSegment = 10);
Tween Scale(Transform& transform, Vec3 scale, float seconds);
/// To a world angle, the shortest way.
Tween Turn(Transform& transform, float degrees, float seconds);
/// Shakes the anchored position and ends where it began.
Tween ShakePosition(Transform& transform, float seconds, Shake shake);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Image& image, float alpha, float seconds);
Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
/// A wait that is paused and killed with the other tweens.
Tween DelayedCall(const Tracked& owner, float seconds, Tween::Call call);
/// An empty sequence completes at the next tween step.
Sequence MakeSequence(const Tracked& owner);

/// A sequence counts as a tween of each target within it.
bool IsTweening(const Tracked& target);
void Kill(const Tracked& target);
void KillById(std::string_view id);

/// These reach the tweens that exist now, and are safe inside a tween's callback. Tweens made afterwards play.
void KillAll();
void PauseAll();
void PlayAll();

/// Raised at the end of each `KillAll`, when nothing runs any more: the one way for work that must outlive a kill of
/// all tweens to start again. A subscription ends with its owner. Each handler runs contained
/// (`engine/scene/Failures.h`), since the owners know nothing of each other.
const Event<>& AllKilled();

}  // namespace engine::Tweens
