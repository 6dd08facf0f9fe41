/*
 * Keeps keys sorted by time, with one key per time, and evaluates a cubic Hermite segment between
 * the two keys around a time. Both binary searches rely on the order that `Insert` holds.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<Vec2> points) {
  for (const Vec2 point : points) AddKey(point.x, point.y);
}

void Curve::AddKey(float time, float value) {
  const auto added = Insert({time, value});
  if (added == _keys.end()) return;
  const auto index = static_cast<std::size_t>(added - _keys.begin());
  // A new key changes the slope at both neighbours too: one added at index 2 has keys 1, 2 and 3
  // smoothed.
  for (std::size_t i = index > 0 ? index - 1 : 0; i <= index + 1 && i < _keys.size(); ++i) Smooth(i);
}

void Curve::AddKey(Key key) { Insert(key); }

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Strictly later than `time`, so a time exactly on a key gives that key's value.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& from = *std::prev(next);
  if (next == _keys.end()) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float fromPart = (from.value * (1 + 2 * t) + from.outTangent * span * t) * (1 - t) * (1 - t);
  const float nextPart = (next->value * (3 - 2 * t) + next->inTangent * span * (t - 1)) * t * t;
  return fromPart + nextPart;
}

std::vector<Curve::Key>::iterator Curve::Insert(Key key) {
  const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Key::time);
  if (place != _keys.end() && place->time == key.time) return _keys.end();
  return _keys.insert(place, key);
}

void Curve::Smooth(std::size_t index) {
  if (_keys.size() < 2) return;
  // At an end the key stands in for its missing neighbour, which makes the slope one-sided.
  const Key& before = _keys[index > 0 ? index - 1 : 0];
  const Key& after = _keys[std::min(index + 1, _keys.size() - 1)];
  _keys[index].inTangent = _keys[index].outTangent = (after.value - before.value) / (after.time - before.time);
}

}  // namespace engine
