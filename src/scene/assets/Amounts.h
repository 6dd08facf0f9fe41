#pragma once

#include "scene/assets/AssetNode.h"

// Numbers of an asset file that make sense only within a range. Any other is refused.

namespace com::Vantrel {

template <class Number = float>
Number ReadPositive(const AssetNode& node) {
  const auto number = node.As<Number>();
  if (number <= 0) node.Fail("must be above 0");
  return number;
}

inline void RefuseBelow(const AssetNode& node, float minimum) {
  if (node.As<float>() < minimum) node.Fail(fmt::format("must be at least {}", minimum));
}

inline void RefuseNegative(const AssetNode& node) {
  if (node.As<float>() < 0) node.Fail("must not be negative");
}

}  // namespace com::Vantrel
