#pragma once

#include <memory>

#include "puzzle/model/BoardAsset.h"

namespace com::Vantrel {

/// One playable board: a sub-level.
struct BlocksGridData final : BoardAsset {
  BlocksGridData() : BoardAsset(kNoGroup) {}

  bool hasManHole = false;
  bool hasEarthquake = false;
  engine::Template manHoleLidDragManager;
};

/// Not const, because the tray keeps its books in the piece entries.
using BlocksGridDataRef = std::shared_ptr<BlocksGridData>;

}  // namespace com::Vantrel
