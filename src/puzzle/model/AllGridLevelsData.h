#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzle/model/BlocksGridData.h"

namespace com::Vantrel {

/// One main level.
struct BlocksGridLevelGroup {
  std::string groupName;
  std::vector<BlocksGridDataRef> subLevels;

  int GetSubLevelsCount() const { return static_cast<int>(subLevels.size()); }
};

/// The catalogue: the main levels in the order they are played.
struct AllGridLevelsData {
  /// After this many, play starts over.
  static constexpr int kMainLevelCount = 20;

  std::vector<BlocksGridLevelGroup> levels;
};
using AllGridLevelsDataRef = std::shared_ptr<const AllGridLevelsData>;

}  // namespace com::Vantrel
