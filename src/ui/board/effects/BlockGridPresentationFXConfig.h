#pragma once

#include <memory>

#include "puzzle/grid/BlocksGridLayout.h"

namespace com::Vantrel {

struct BlockDataProfile;

/// `BlockGridPresentationFX::Config`, for those that pass it on without knowing the hub.
struct BlockGridPresentationFXConfig {
  BlocksGridLayout::Config blocksGridLayoutConfig = {};
  /// Stands in when none of the placed cells has a plain profile.
  std::shared_ptr<const BlockDataProfile> baseDataProfile = nullptr;
};

}  // namespace com::Vantrel
