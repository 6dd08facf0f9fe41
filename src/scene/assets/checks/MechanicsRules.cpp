/*
 * Holds the earthquake and man-hole boards to their rules: how many there must be, how many moves
 * a quake needs, and which kinds of lids must occur. The lid rules work on the raw nodes of
 * lid_sets.json, gathered from the boards in playing order.
 */
#include <algorithm>
#include <ranges>

#include "scene/assets/Assets.h"
#include "scene/assets/checks/Rules.h"

namespace com::Vantrel {
namespace {

using Board = ContentReview::Board;

constexpr int kFewestBoardsPerMechanic = 8;
/// At five seconds a box, the quake takes back every second one.
constexpr int kQuakeMovesPerBox = 2;
// Centres exactly this far apart do not count as overlapping.
constexpr float kLidDiameter = 200;

void CheckEnough(ContentReview& review, std::ptrdiff_t count, std::string_view mechanic) {
  review.Expect(count >= kFewestBoardsPerMechanic, kAllLevels,
                fmt::format("only {} boards have {}, not {}", count, mechanic, kFewestBoardsPerMechanic));
}

bool IsColored(const AssetNode& lidSet) { return lidSet.Get("isColoredManhole", false); }

// A lid on a hole with its own id never counts, and a missing id reads as 0 on both sides. With
// different ids and centres at (0, 0) and (150, 0), the distance of 150 is below 200, so the lid
// is in the way.
bool LiesOnAnothersHole(const AssetNode& lid, const AssetNode& hole) {
  return lid.Get("manholeId", 0) != hole.Get("manholeId", 0) &&
         glm::distance(lid["position"].As<Vec2>(), hole["position"].As<Vec2>()) < kLidDiameter;
}

bool HasLidInTheWay(const AssetNode& lidSet) {
  const std::vector<AssetNode> lids = lidSet["manholeLids"].Items();
  return std::ranges::find_first_of(lids, lidSet["manholes"].Items(), LiesOnAnothersHole) != lids.end();
}

/// The lid set of each man-hole board, in the order they are played.
std::vector<AssetNode> PlayedLidSets(const ContentReview& review, const Assets& assets) {
  const AssetNode file = assets.File("lid_sets.json");
  std::vector<AssetNode> played;
  for (const Board& board : review.boards()) {
    for (const auto& [name, lids] : review.content().lidSets) {
      // The level holds the lid set itself, so its name is found by comparison and then leads to
      // the raw node. A set used by two boards is added twice.
      if (board.level.hasManHole && board.level.manHoleLidDragManager == lids) played.push_back(file[name]);
    }
  }
  return played;
}

}  // namespace

void CheckEarthquakes(ContentReview& review) {
  // Not const, because a filter view can only be iterated as a mutable object.
  auto boards = review.boards() | std::views::filter([](const Board& board) { return board.level.hasEarthquake; });
  CheckEnough(review, std::ranges::distance(boards), "an earthquake");
  for (const Board& board : boards) {
    // A board with 5 boxes needs at least 11 moves, as 10 is not more than 2 * 5.
    review.Expect(board.level.movesInLevel > kQuakeMovesPerBox * board.pieceCount(), board.place,
                  "has too few moves for an earthquake");
  }
}

void CheckManHoles(ContentReview& review, const Assets& assets) {
  const std::vector<AssetNode> played = PlayedLidSets(review, assets);
  CheckEnough(review, std::ssize(played), "man-holes");
  // This rule holds by itself when no lids are played; the count above and the two rules below
  // note that case.
  review.Expect(played.empty() || !IsColored(played.front()), kAllLevels, "the first lids must be plain");
  review.Expect(std::ranges::any_of(played, IsColored), kAllLevels, "no board has coloured lids");
  review.Expect(std::ranges::any_of(played, HasLidInTheWay), kAllLevels, "no lid lies on another's hole");
}

}  // namespace com::Vantrel
