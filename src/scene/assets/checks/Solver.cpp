/*
 * Counts the exact covers of a board by depth-first search with undo. The level is first turned
 * into a bitset of open cells and a list of placements; each step then picks one open cell, tries
 * the placements that cover it and restores the stock afterwards. Each placement points at the
 * stock of its shape, so equal pieces draw on one count.
 */
#include "scene/assets/checks/Solver.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <optional>

#include "puzzle/model/BlockDataExtensions.h"

namespace com::Vantrel {
namespace {

using engine::Vec2i;

constexpr int kNodeLimit = 20'000;
constexpr std::size_t kMaxCells = BoardAsset::kMaxSide * BoardAsset::kMaxSide;
using Cells = std::bitset<kMaxCells>;

// Rows lie kMaxSide bits apart whatever the board's width, so no two cells within that limit share
// a bit.
std::size_t BitOf(Vec2i at) { return static_cast<std::size_t>(at.y * BoardAsset::kMaxSide + at.x); }

std::optional<Cells> CoveredBy(const BlockPlacementData& piece, Vec2i position, const CellArray& board) {
  Cells covered;
  for (const BlockData& cell : piece.blockData) {
    // Empty cells of the piece's array are skipped, so they may hang over a hole or the edge.
    if (!cell.IsOccupied()) continue;
    const Vec2i target = piece.TargetOf(cell, position);
    if (!board.Contains(target) || !board[target].IsOpen()) return std::nullopt;
    covered.set(BitOf(target));
  }
  return covered;
}

/// An exact cover search that always fills the cell with the fewest ways left, as a careful player does.
class Search final {
 public:
  explicit Search(const BlocksGridData& level) {
    for (const BlockData& cell : level.blocksData) _open[BitOf(cell.coordinates)] = cell.IsOpen();
    for (const auto& entry : level.generatorModifier.initialOptions) AddPiece(entry.GetBlockPlacementData(), level);
  }

  SolverResult Run() {
    Fill(_open);
    return _result;
  }

 private:
  struct Move {
    int* stock;  ///< how many pieces of its shape are left
    Cells cells;
  };

  void AddPiece(const BlockPlacementData& piece, const BlocksGridData& level) {
    // Moves keep a pointer to this count. That works because a std::map does not relocate its
    // values when further shapes are added.
    int& stock = _stockByShape[BlockDataExtensions::PrintPattern(piece.blockData)];
    // Only the first piece of a shape lists its placements. Listing them again for a second would
    // count the same solution more than once.
    if (++stock > 1) return;
    for (const BlockData& cell : level.blocksData) {
      if (const auto cells = CoveredBy(piece, cell.coordinates, level.blocksData)) _moves.push_back({&stock, *cells});
    }
  }

  void Fill(const Cells& open) {
    if (open.none()) {
      // A full board with pieces left over is not a solution.
      if (std::ranges::all_of(_stockByShape, [](const auto& shape) { return shape.second == 0; })) ++_result.solutions;
      return;
    }
    for (const Move* move : MovesForTightestCell(open)) Try(*move, open);
  }

  void Try(const Move& move, const Cells& open) {
    // At the limit nodes stops growing, so this stays false and the pending calls unwind without
    // trying more. A search that needs exactly 20,000 placements still counts as complete.
    _result.isComplete = _result.nodes < kNodeLimit;
    if (!_result.isComplete) return;
    ++_result.nodes;
    --*move.stock;
    // PossibleMoves lets through only moves that lie wholly in the open cells, so the exclusive or
    // just clears them.
    Fill(open ^ move.cells);
    ++*move.stock;
  }

  std::vector<const Move*> MovesForTightestCell(const Cells& open) const {
    const std::vector<const Move*> possible = PossibleMoves(open);
    std::optional<std::vector<const Move*>> fewest;
    for (std::size_t bit = 0; bit < kMaxCells; ++bit) {
      if (!open[bit]) continue;
      std::vector<const Move*> covering;
      std::ranges::copy_if(possible, std::back_inserter(covering), [&](const Move* move) { return move->cells[bit]; });
      // An open cell that nothing can cover gives an empty list, which ends the branch at once. On
      // a tie the lower bit wins.
      if (!fewest || covering.size() < fewest->size()) fewest = std::move(covering);
    }
    // Fill returns early when no cell is open, so there is a value here.
    return fewest.value();
  }

  std::vector<const Move*> PossibleMoves(const Cells& open) const {
    std::vector<const Move*> possible;
    for (const Move& move : _moves) {
      if (*move.stock > 0 && (move.cells & open) == move.cells) possible.push_back(&move);
    }
    return possible;
  }

  Cells _open;
  std::map<std::string, int> _stockByShape;
  std::vector<Move> _moves;
  SolverResult _result;
};

}  // namespace

SolverResult Solve(const BlocksGridData& level) { return Search(level).Run(); }

}  // namespace com::Vantrel
