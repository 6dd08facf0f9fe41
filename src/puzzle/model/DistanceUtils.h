/*
 * Measures column steps plus row steps: (1, 2) to (4, 0) gives 3 + 2 = 5.
 */
#pragma once

#include <cstdlib>

#include "engine/base/Math.h"

namespace com::Vantrel::DistanceUtils {

inline int ManhattanDistance(engine::Vec2i a, engine::Vec2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

}  // namespace com::Vantrel::DistanceUtils
