#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Describe.h"
#include "engine/base/Math.h"

/// Equality, hash and text for each kind of value that a message can hold.
namespace com::Vantrel::message_fields {

/// Callbacks cannot be compared, so they are equal only when both are missing.
template <class T>
bool Equal(const T& x, const T& y) {
  if constexpr (std::equality_comparable<T>) {
    return x == y;
  } else {
    return !x && !y;
  }
}

template <class T>
std::uint32_t Hash(const T& value) {
  if constexpr (requires { std::hash<T>()(value); }) {
    return static_cast<std::uint32_t>(std::hash<T>()(value));
  } else if constexpr (std::same_as<T, engine::Vec3>) {
    return Hash(value.x) ^ (Hash(value.y) << 2) ^ (Hash(value.z) >> 2);
  } else {
    return 0;
  }
}

template <class T>
std::string Text(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (engine::DescribedEnum<T>) {
    return engine::EnumName(value);
  } else if constexpr (requires { value->ToString(); }) {
    return value ? value->ToString() : "";
  } else if constexpr (requires { *value; }) {
    if (!value) return "";
    const auto& target = *value;
    return engine::TypeName(typeid(target));
  } else if constexpr (fmt::is_formattable<T>::value) {
    return fmt::format("{}", value);
  } else {
    return engine::TypeName<T>();
  }
}

}  // namespace com::Vantrel::message_fields
