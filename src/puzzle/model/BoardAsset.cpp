/*
 * Brings a board's size within bounds and refills its cells with holes when the array no longer
 * fits.
 */
#include "puzzle/model/BoardAsset.h"

#include "engine/system/Random.h"

namespace com::Vantrel {

void BoardAsset::OnValidate() {
  if (size.x > kMaxSide || size.y > kMaxSide) {
    // One side too long sets both, so 25 by 3 becomes 20 by 20; likewise 0 by 5 becomes 1 by 1.
    size = {kMaxSide, kMaxSide};
  } else if (size.x <= 0 || size.y <= 0) {
    size = {1, 1};
  }
  if (blocksData.size() != size) Reset();
}

void BoardAsset::Reset() {
  const int profileCount = static_cast<int>(baseDataProfiles.size());
  blocksData = CellArray(size);
  for (BlockData& cell : blocksData) {
    cell.state = BlockData::State::Disabled;
    cell.SetSolutiongroupID(_blankSolutionId);
    if (profileCount > 0) cell.profile = baseDataProfiles[engine::Random().Int(0, profileCount)];
  }
}

}  // namespace com::Vantrel
