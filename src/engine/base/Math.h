#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// World, screen and canvas share one unit. The origin is the bottom left corner and y points up.
inline constexpr Vec2 kScreenSize{1080, 1920};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// A turn about the view axis, counter-clockwise.
inline Quat RotationZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)); }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0f; }

  /// The left and bottom edges are inside, the right and top edges are not.
  bool Contains(Vec2 point) const { return min.x <= point.x && point.x < max.x && min.y <= point.y && point.y < max.y; }

  /// Rectangles that only touch do not overlap.
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vec2i> {
  std::size_t operator()(engine::Vec2i point) const noexcept {
    return (static_cast<std::uint32_t>(point.x) * 73856093u) ^ (static_cast<std::uint32_t>(point.y) * 83492791u);
  }
};

/// Vectors print as "(1, 2)", with two decimals when they hold floats.
template <glm::length_t Length, class T>
struct fmt::formatter<glm::vec<Length, T>> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }

  auto format(const glm::vec<Length, T>& vector, format_context& context) const {
    auto components = fmt::join(&vector.x, &vector.x + Length, ", ");
    if constexpr (std::is_integral_v<T>) {
      return fmt::format_to(context.out(), "({})", std::move(components));
    } else {
      return fmt::format_to(context.out(), "({:.2f})", std::move(components));
    }
  }
};
