#pragma once

#include <vector>

#include "puzzle/model/BlocksGridPlaceableTemplateModifier.h"

namespace com::Vantrel {

/// A board with its pieces, and the editing rules that keep its cells in step with its size.
struct BoardAsset {
  static constexpr int kMaxSide = 20;

  engine::Vec2i size{0};
  int movesInLevel = 0;
  std::vector<BlocksGridPlaceableTemplateRef> templatesToExclude;
  GeneratorModifier generatorModifier;
  std::vector<BlockDataProfileRef> baseDataProfiles;  ///< what `Reset` draws from
  /// Open cells are empty and carry the id of the piece that covers them in the solution. Holes are disabled.
  CellArray blocksData;

  /// For editing only, never for loading: brings the size within bounds, and resets when the array is of another.
  void OnValidate();
  /// Makes every cell a hole with a random look.
  void Reset();

 protected:
  explicit BoardAsset(int blankSolutionId) : _blankSolutionId(blankSolutionId) {}

 private:
  int _blankSolutionId;
};

}  // namespace com::Vantrel
