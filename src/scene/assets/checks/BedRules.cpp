/*
 * Checks the open cells of every board, which form the bed of its truck. Each board is tested by
 * itself for size, connection and bare holes; then the boards are compared with one another, and
 * last the truck widths are checked for one that no board uses.
 */
#include <algorithm>
#include <map>

#include "puzzle/model/BlockDataExtensions.h"
#include "scene/assets/checks/Rules.h"
#include "scene/assets/content/Slots.h"

namespace com::Vantrel {
namespace {

using Board = ContentReview::Board;
using engine::Vec2i;

/// A board has one of these widths, and no more rows than its truck's bed.
constexpr Vec2i kTruckBeds[] = {{3, 3}, {5, 5}, {6, 7}, {7, 8}, {8, 8}};
constexpr Vec2i kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A flood fill over the four direct neighbours. Closing the cell before the recursion is what ends
// it, as two open neighbours would otherwise call each other forever.
void CloseFrom(CellArray& cells, Vec2i at) {
  if (!cells.Contains(at) || !cells[at].IsOpen()) return;
  cells[at].state = BlockData::State::Disabled;
  for (const Vec2i step : kNeighbours) CloseFrom(cells, at + step);
}

// Fills a copy from its first open cell, so the board itself stays unchanged. Any cell still open
// was out of reach: in a row of open, closed, open, the third one remains and the bed is not
// connected. Cells that touch only at a corner do not count as connected.
bool IsConnected(const CellArray& bed) {
  CellArray cells = bed.Copy();
  CloseFrom(cells, std::ranges::find_if(cells, &BlockData::IsOpen)->coordinates);
  return std::ranges::none_of(cells, &BlockData::IsOpen);
}

// The width has to match exactly, while rows may be fewer: 5 by 4 fits the bed of 5 by 5, but 4 by
// 4 fits none.
bool FitsATruck(Vec2i size) {
  return std::ranges::any_of(kTruckBeds, [&](Vec2i bed) { return size.x == bed.x && size.y <= bed.y; });
}

bool IsBareHole(const BlockData& cell) { return !cell.IsOpen() && !cell.profile->itemProfile; }

void CheckBed(ContentReview& review, const Board& board) {
  review.Expect(FitsATruck(board.level.size), board.place, fmt::format("no truck has a bed for {}", board.level.size));
  review.Expect(IsConnected(board.level.blocksData), board.place, "the bed is not connected");
  review.Expect(std::ranges::none_of(board.level.blocksData, IsBareHole), board.place,
                "a hole has nothing standing on it");
}

void CheckAllDiffer(ContentReview& review) {
  std::map<std::string, const Board*> byOutline;
  for (const Board& board : review.boards()) {
    const CellArray outline = TightShape(board.level.blocksData, &BlockData::IsOpen);
    // emplace keeps an entry that is already there, so `earlier` is the first board with this
    // outline. For a new outline it is the board itself.
    const auto [earlier, isNew] = byOutline.emplace(BlockDataExtensions::PrintPattern(outline), &board);
    review.Expect(isNew, board.place, "has the same bed as " + earlier->second->place);
  }
}

}  // namespace

void CheckBeds(ContentReview& review) {
  for (const Board& board : review.boards()) CheckBed(review, board);
  CheckAllDiffer(review);
  for (const Vec2i bed : kTruckBeds) {
    review.Expect(std::ranges::any_of(review.boards(), [&](const Board& board) { return board.level.size.x == bed.x; }),
                  kAllLevels, fmt::format("no board is {} cells wide", bed.x));
  }
}

}  // namespace com::Vantrel
