/*
 * Sums the straight distances between samples of the curve into a table, then uses it to turn a
 * fraction of the length back into a position on the curve. Equal steps in fraction so cover
 * nearly equal distances, however unevenly the points lie.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSamePoint = 0.01f;

}  // namespace

Path::Path(std::vector<Vec3> points, int samplesPerSegment)
    : _points(std::move(points)), _distances{0}, _samplesPerSegment(std::max(samplesPerSegment, 1)) {
  const auto repeats = std::ranges::unique(_points, [](Vec3 x, Vec3 y) { return glm::distance(x, y) < kSamePoint; });
  _points.erase(repeats.begin(), repeats.end());

  // A single point gives no samples, so `_distances` holds just 0 and `At` returns that point.
  const int sampleCount = (static_cast<int>(_points.size()) - 1) * _samplesPerSegment;
  const auto sample = [this](int i) { return OnCurve(static_cast<float>(i) / static_cast<float>(_samplesPerSegment)); };
  for (int i = 1; i <= sampleCount; ++i)
    _distances.push_back(_distances.back() + glm::distance(sample(i - 1), sample(i)));
}

Vec3 Path::At(float fraction) const {
  const float distance = std::max(fraction, 0.0f) * _distances.back();
  const auto next = std::ranges::upper_bound(_distances, distance);
  if (next == _distances.end()) return _points.back();
  const auto previous = std::prev(next);
  // With distances 0, 2 and 6, a distance of 3 gives sample 1.25. `*next` is strictly greater than
  // `*previous`, so the divisor is not zero.
  const float sample = static_cast<float>(previous - _distances.begin()) + (distance - *previous) / (*next - *previous);
  return OnCurve(sample / static_cast<float>(_samplesPerSegment));
}

Vec3 Path::OnCurve(float position) const {
  const int last = static_cast<int>(_points.size()) - 1;
  // The very end belongs to the last segment, at t = 1.
  const int segment = std::min(static_cast<int>(position), last - 1);
  const auto point = [&](int offset) { return _points[std::clamp(segment + offset, 0, last)]; };
  const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
  const float t = position - static_cast<float>(segment);
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace engine
