/*
 * Checks the boxes on the boards against the shapes they come from and the popups that announce
 * them. Each kind of box has to appear somewhere, and first on the board where it unlocks. Popups
 * must not share a board or a kind, small boxes must get rare in the second half, and each box
 * must lie as its shape is drawn.
 */
#include <algorithm>
#include <set>

#include "engine/base/Describe.h"
#include "puzzle/model/BlockDataExtensions.h"
#include "scene/assets/checks/Rules.h"

namespace com::Vantrel {
namespace {

using Board = ContentReview::Board;
using Entry = BlocksGridPlaceableTemplateModifier;

constexpr std::string_view kUnlocksFile = "box_unlocks.json";
constexpr int kMostCellsOfASmallBox = 2;
constexpr int kMostSmallBoxesLateOn = 1;

// The pointer leads into the review's own boards, not into a copy. It is null if no board has such
// a piece.
template <class Test>
const Board* FirstBoardWith(const ContentReview& review, Test isWanted) {
  const auto boards = review.boards();
  const auto found =
      std::ranges::find_if(boards, [&](const Board& board) { return std::ranges::any_of(board.pieces(), isWanted); });
  return found == boards.end() ? nullptr : &*found;
}

/// A kind without a popup has to be there from the start.
int AnnouncedLevel(const Content& content, DeckBlockType kind) {
  const auto found = std::ranges::find(content.unlockProfiles, kind, &BoxUnlockPopupProfile::kind);
  return found == content.unlockProfiles.end() ? 1 : (*found)->unlockLevel;
}

void CheckKind(ContentReview& review, std::string_view name, DeckBlockType kind) {
  const Board* first =
      FirstBoardWith(review, [&](const Entry& entry) { return entry.shapeTemplate->BlockType == kind; });
  review.Expect(first != nullptr, kAllLevels, fmt::format("no board has a {}", name));
  // Without a first board there is no number to compare below.
  if (!first) return;
  const int announced = AnnouncedLevel(review.content(), kind);
  // Only an exact match will do: with an unlock on board 12, a first appearance on board 10 breaks
  // the rule as much as one on 14. A kind without a popup counts as 1, so board 1 must have it.
  review.Expect(first->number == announced, first->place,
                fmt::format("{} first appears on board {}, but unlocks on board {}", name, first->number, announced));
}

void CheckUnlocksDiffer(ContentReview& review) {
  std::set<int> levels;
  std::set<DeckBlockType> kinds;
  for (const auto& unlock : review.content().unlockProfiles) {
    // insert reports false for a value that the set already holds, so the second popup with the
    // same level is the one that breaks the rule.
    review.Expect(levels.insert(unlock->unlockLevel).second, kUnlocksFile,
                  fmt::format("only one popup can show on board {}", unlock->unlockLevel));
    review.Expect(kinds.insert(unlock->kind).second, kUnlocksFile, engine::EnumName(unlock->kind) + " unlocks twice");
  }
}

// Compares the cells as placed with those of the shape; a turn that leaves the cells the same does
// not count as one.
bool IsAsDrawn(const Entry& entry) {
  return BlockDataExtensions::AreBlockDataArraysEqual(entry.GetBlockPlacementData().blockData,
                                                      entry.shapeTemplate->blocksData);
}

// Counts occupied cells only, so empty cells within a shape's rectangle do not make it larger.
bool IsSmall(const Entry& entry) {
  return std::ranges::count_if(entry.shapeTemplate->blocksData, &BlockData::IsOccupied) <= kMostCellsOfASmallBox;
}

/// A small box fits anywhere, so a few of them make a board trivial.
void CheckSmallBoxesGetRare(ContentReview& review) {
  // The division rounds down, so the middle board belongs to the second half: of 9 boards, the
  // first 4 are skipped and the last 5 checked.
  for (const Board& board : review.boards().subspan(review.boards().size() / 2)) {
    review.Expect(std::ranges::count_if(board.pieces(), IsSmall) <= kMostSmallBoxesLateOn, board.place,
                  "has too many small boxes for the second half of the game");
  }
}

}  // namespace

void CheckBoxes(ContentReview& review) {
  engine::ForEachEnumerator<DeckBlockType>([&](std::string_view name, DeckBlockType kind) {
    // None is no kind of box, so no board has to show it.
    if (kind != DeckBlockType::None) CheckKind(review, name, kind);
  });
  // The variants only have to appear on some board; no unlock level is compared for them.
  for (const BoxType variant : {BoxType::Type_A, BoxType::Type_B}) {
    const Board* first = FirstBoardWith(review, [&](const Entry& entry) { return entry.boxType == variant; });
    review.Expect(first != nullptr, kAllLevels, "no box is of " + engine::EnumName(variant));
  }
  CheckUnlocksDiffer(review);
  CheckSmallBoxesGetRare(review);
  for (const Board& board : review.boards()) {
    review.Expect(std::ranges::all_of(board.pieces(), IsAsDrawn), board.place,
                  "a box is turned, which its picture is not");
  }
}

}  // namespace com::Vantrel
