#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A Catmull-Rom curve through points, walked at an even pace.
class Path {
 public:
  /// Needs at least one point. A point that repeats the one before it is dropped.
  Path(std::vector<Vec3> points, int samplesPerSegment);

  /// The point at that fraction of the length.
  Vec3 At(float fraction) const;

 private:
  /// `position` counts segments from the first point.
  Vec3 OnCurve(float position) const;

  std::vector<Vec3> _points;
  std::vector<float> _distances;  // from the start, at each sample
  int _samplesPerSegment;
};

}  // namespace engine
