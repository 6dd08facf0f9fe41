/*
 * Holds the order of play to a rising difficulty, from an easy first board to the hard last ones,
 * using the solver's results as the measure. It needs at least one board in each main level,
 * because it reads the first and last of them; the catalogue's reader refuses a group without
 * sub-levels.
 */
#include <algorithm>
#include <ranges>

#include "scene/assets/checks/Rules.h"
#include "scene/assets/content/Readers.h"

namespace com::Vantrel {
namespace {

using Board = ContentReview::Board;

/// There is a progress bar for each of these, and for no other.
constexpr int kSubLevelCounts[] = {3, 4, 5};
constexpr engine::Vec2i kFirstBoardSize{3, 3};
constexpr int kFinalBoards = 2;
constexpr int kFinalPieces = 10;
constexpr int kFinalSolutions = 3;

void CheckCounts(ContentReview& review) {
  const auto& groups = review.content().catalogue->levels;
  review.Expect(std::ssize(groups) == AllGridLevelsData::kMainLevelCount, kAllLevels,
                fmt::format("there are {} main levels, not {}", groups.size(), AllGridLevelsData::kMainLevelCount));
  // Each of these counts must occur somewhere, while CheckMainLevel asks the reverse, that no
  // level has another count.
  for (const int count : kSubLevelCounts) {
    review.Expect(std::ranges::count(groups, count, &BlocksGridLevelGroup::GetSubLevelsCount) > 0, kAllLevels,
                  fmt::format("no main level has {} sub-levels", count));
  }
}

void CheckMainLevel(ContentReview& review, int mainLevel) {
  const auto boards = review.BoardsOf(mainLevel);
  review.Expect(std::ranges::count(kSubLevelCounts, std::ssize(boards)) > 0, LevelFileName(mainLevel),
                fmt::format("no progress bar shows {} sub-levels", boards.size()));
  // The measure is the number of placements tried, and a tie is a fault too: 40 nodes at the start
  // and 40 at the end do not pass.
  review.Expect(boards.back().search.nodes > boards.front().search.nodes, LevelFileName(mainLevel),
                "does not end harder than it opens");
}

void CheckSolvable(ContentReview& review, const Board& board) {
  review.Expect(board.search.isComplete, board.place, "has too many ways to go on to be searched through");
  // A search that was cut short may have missed solutions, so finding none counts only when it
  // finished. A board gets at most one of these two faults.
  review.Expect(board.search.solutions > 0 || !board.search.isComplete, board.place, "has no solution");
}

void CheckOpening(ContentReview& review, const Board& board) {
  review.Expect(board.level.size == kFirstBoardSize && (board.pieceCount() == 2 || board.pieceCount() == 3),
                board.place, "the first board must be two or three boxes on 3 x 3");
}

void CheckFinale(ContentReview& review, const Board& board) {
  review.Expect(board.pieceCount() >= kFinalPieces, board.place, "has too few boxes for one of the last boards");
  review.Expect(board.search.solutions <= kFinalSolutions, board.place,
                "has too many solutions for one of the last boards");
  // With 10 boxes, 19 moves pass and 20 do not. A quake board needs more than two moves a box, so
  // a last board with an earthquake breaks one rule or the other.
  review.Expect(board.level.movesInLevel < 2 * board.pieceCount(), board.place,
                "has too many moves for one of the last boards");
}

}  // namespace

void CheckProgression(ContentReview& review) {
  const auto boards = review.boards();
  CheckCounts(review);
  for (int mainLevel = 0; mainLevel <= boards.back().mainLevel; ++mainLevel) CheckMainLevel(review, mainLevel);
  for (const Board& board : boards) CheckSolvable(review, board);
  CheckOpening(review, boards.front());
  for (const Board& board : boards | std::views::reverse | std::views::take(kFinalBoards)) CheckFinale(review, board);
}

}  // namespace com::Vantrel
