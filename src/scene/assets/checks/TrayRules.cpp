/*
 * Turns each box's tray position into squares, then checks that the boxes stay on the tray, keep
 * clear of each other and do not lie in the order of the solution. Tray positions have y pointing
 * up, while rows on the board count downwards, so y changes sign wherever the two meet.
 */
#include <algorithm>

#include "scene/assets/checks/Rules.h"

namespace com::Vantrel {
namespace {

using Board = ContentReview::Board;
using engine::Rect;
using engine::Vec2;

constexpr float kCell = 96;
constexpr Vec2 kHalfTray{520, 290};
/// With fewer boxes, any order shows the solution.
constexpr int kFewestBoxesToHide = 4;

/// Where the piece's shape cells are shown, from the tray's centre.
std::vector<Rect> SquaresOf(const BlocksGridPlaceableTemplateModifier& entry) {
  const CellArray shape = entry.GetBlockPlacementData().blockData;
  std::vector<Rect> squares;
  for (const BlockData& cell : shape) {
    // The shape is centred on the entry's position. In a 3 x 2 shape, cell (0, 0) is offset by (0
    // - 1, 0 - 0.5) * (96, -96) = (-96, 48).
    const Vec2 offset = (Vec2(cell.coordinates) - Vec2(shape.size() - 1) / 2.0f) * Vec2(kCell, -kCell);
    if (cell.IsOccupied()) squares.push_back(Rect::Around(Vec2(entry.worldPosition) + offset, Vec2(kCell)));
  }
  return squares;
}

// The larger of -min and max is the square's farthest reach from the centre on each axis. A square
// from x = -530 to -434 reaches 530, beyond 520, and so leaves the tray.
bool IsOnTray(const Rect& square) { return glm::all(glm::lessThanEqual(glm::max(-square.min, square.max), kHalfTray)); }

bool Overlap(const std::vector<Rect>& some, const std::vector<Rect>& others) {
  return std::ranges::find_first_of(some, others, &Rect::Overlaps) != some.end();
}

void CheckPacking(ContentReview& review, const Board& board) {
  std::vector<std::vector<Rect>> boxes;
  for (int id = 0; id < board.pieceCount(); ++id) {
    boxes.push_back(SquaresOf(board.pieces()[id]));
    review.Expect(std::ranges::all_of(boxes[id], IsOnTray), board.place, fmt::format("box {} leaves the tray", id));
    // Comparing only with earlier boxes checks each pair once.
    for (int other = 0; other < id; ++other) {
      review.Expect(!Overlap(boxes[other], boxes[id]), board.place,
                    fmt::format("boxes {} and {} overlap in the tray", other, id));
    }
  }
}

/// The pieces as one meets their slots, reading the bed row by row.
std::vector<int> SolutionOrder(const CellArray& bed) {
  std::vector<int> order;
  for (const engine::Vec2i index : bed.IndicesByRow()) {
    const int id = bed[index].solutiongroupID();
    // Holes have no group, and a piece counts where its first cell is met.
    if (id != kNoGroup && std::ranges::count(order, id) == 0) order.push_back(id);
  }
  return order;
}

bool GivesSolutionAway(const Board& board) {
  const auto readingPlace = [&](int id) {
    const engine::Vec3 position = board.pieces()[id].worldPosition;
    // Sorts from top to bottom, then from left to right. Boxes at (-200, 100), (100, 100) and (0,
    // -100) get the keys (-100, -200), (-100, 100) and (100, 0), which are in order. Heights are
    // compared exactly, so a box placed slightly higher comes before its neighbours.
    return std::pair(-position.y, position.x);
  };
  return board.pieceCount() >= kFewestBoxesToHide &&
         std::ranges::is_sorted(SolutionOrder(board.level.blocksData), {}, readingPlace);
}

}  // namespace

void CheckTrays(ContentReview& review) {
  for (const Board& board : review.boards()) {
    CheckPacking(review, board);
    review.Expect(!GivesSolutionAway(board), board.place, "the tray shows the boxes in the order of the solution");
  }
}

}  // namespace com::Vantrel
