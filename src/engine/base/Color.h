#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view text);

  /// Six upper-case digits, without alpha.
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};

constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

constexpr Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace engine
