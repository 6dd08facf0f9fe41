#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A smooth curve through keys, level before the first and after the last.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  /// Through (time, value) points, with automatic tangents.
  Curve(std::initializer_list<Vec2> points);

  /// Adds a key and smooths it and its neighbours. Either form ignores a time that already has a key.
  void AddKey(float time, float value);
  void AddKey(Key key);

  /// In order of time.
  const std::vector<Key>& keys() const { return _keys; }
  bool empty() const { return _keys.empty(); }
  float Evaluate(float time) const;

 private:
  std::vector<Key>::iterator Insert(Key key);
  void Smooth(std::size_t index);

  std::vector<Key> _keys;
};

}  // namespace engine
