#pragma once

#include <algorithm>
#include <limits>

#include "engine/store/KeyValueStore.h"

namespace com::Vantrel {

/// One more than the saved count, which is 0 when absent. A damaged save cannot make it overflow.
inline int StoredCountPlusOne(std::string_view key) {
  return std::min(engine::Store().GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
}

/// Returns the new count.
inline int IncrementStoredCounter(std::string_view key) {
  const int count = StoredCountPlusOne(key);
  engine::Store().SetInt(key, count);
  return count;
}

}  // namespace com::Vantrel
