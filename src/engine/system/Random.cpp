/*
 * Each result is built from draws of `Next`, which advances the one 64-bit state, so what a seed
 * gives depends on the order of calls.
 */
#include "engine/system/Random.h"

#include <cmath>
#include <numbers>

#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace engine {

int RandomSource::Int(int min, int end) {
  // An empty range takes no draw, so later results do not shift.
  if (end <= min) return min;
  // The difference is taken in 64 bits because it can exceed an int: from -2147483648 to
  // 2147483647 it is 4294967295.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Float(float min, float max) {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so `unit` runs from 0 to 1 - 2^-24 without rounding up to 1.
  const float unit = std::ldexp(static_cast<float>(Next() >> (64 - kMantissaBits)), -kMantissaBits);
  return min + (max - min) * unit;
}

Vec3 RandomSource::UnitDirection() {
  const float z = Float(-1, 1);
  const float angle = Float(0, 2 * std::numbers::pi_v<float>);
  const float radius = std::sqrt(1 - z * z);
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

std::string RandomSource::Guid() {
  boost::uuids::uuid id{};
  for (std::uint8_t& byte : id) byte = static_cast<std::uint8_t>(Next());
  id.data[6] = (id.data[6] & 0x0F) | 0x40;  // version 4: random
  id.data[8] = (id.data[8] & 0x3F) | 0x80;  // the standard variant
  return boost::uuids::to_string(id);
}

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

}  // namespace engine
