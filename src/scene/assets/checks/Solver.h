#pragma once

#include "puzzle/model/BlocksGridData.h"

namespace com::Vantrel {

struct SolverResult {
  /// The ways to fill the board. Swapping two equal pieces does not make a new one.
  int solutions = 0;
  /// The placements that were tried, as a measure of how hard the board is.
  int nodes = 0;
  /// False when the search was too large to finish, so that there may be more solutions.
  bool isComplete = true;
};

/// Fills the board's open cells with its pieces in every way, without looking at the stored solution.
SolverResult Solve(const BlocksGridData& level);

}  // namespace com::Vantrel
