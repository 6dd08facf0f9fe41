#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/tween/Tween.h"
#include "ui/board/effects/TransformMoverConfig.h"

namespace com::Vantrel {

/// Moves transforms along smooth paths through world points. A normalised distance from 0 to 1 picks the duration.
/// Without a transform, or with fewer than two points, nothing happens.
class TransformMover final : public Component {
 public:
  using Path = std::vector<Vec3>;

  struct Config {
    TransformMoverConfigRef data;
  };

  Config& config() { return _config; }

  /// Shrinks the transform to nothing on its way. Returns the seconds until it arrives.
  float MoveTransform(Handle<Transform> animatedTransform, const Path& pathPoints, float normalizedDistance,
                      float delay);
  /// Waits, goes forth and comes back, `cycles` times or `engine::kForever`. Killing the transform's tweens ends it.
  void LoopMovement(Handle<Transform> animatedTransform, const Path& pathPoints, float normalizedDistance, int cycles,
                    float delay);

  static Path CreatePath(Path points) { return points; }

 private:
  const TransformMoverConfig::Config& moveConfig() const { return _config.data->moveConfig; }
  engine::Tween Follow(Transform& animatedTransform, const Path& pathPoints, float seconds) const;

  Config _config;
};

}  // namespace com::Vantrel
