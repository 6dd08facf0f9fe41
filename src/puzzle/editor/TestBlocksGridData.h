#pragma once

#include "puzzle/model/BoardAsset.h"

namespace com::Vantrel {

/// A board to experiment with. Resetting puts its cells into slot 0.
struct TestBlocksGridData final : BoardAsset {
  TestBlocksGridData() : BoardAsset(0) {}
};

}  // namespace com::Vantrel
