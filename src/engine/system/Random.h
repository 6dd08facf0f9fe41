#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"

namespace engine {

/// A seeded generator that gives the same sequence with every compiler and library.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : _state(seed) {}

  /// From `min` up to, not including, `end`; `min` when that range is empty.
  int Int(int min, int end);
  float Float(float min, float max);
  Vec3 UnitDirection();

  /// 36 characters, lower case, with hyphens.
  std::string Guid();

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};

/// The running game's generator.
RandomSource& Random();

}  // namespace engine
