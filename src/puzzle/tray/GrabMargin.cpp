/*
 * Decides whether a press near a piece belongs to it, by its distance to the nearest occupied cell
 * and a comparison with the other pieces of the tray.
 */
#include "puzzle/tray/GrabMargin.h"

#include <algorithm>
#include <limits>

#include "puzzle/grid/BlockCell.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"

namespace com::Vantrel {
namespace {

float DistanceTo(const Transform& cell, Vec2 point) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = cell.WorldCorners();
  // Clamping gives the nearest point of the cell, so a press inside is at distance 0. For a cell
  // from (0, 0) to (10, 10), a press at (13, 14) clamps to (10, 10) and is 5 away.
  return glm::distance(point, glm::clamp(point, bottomLeft, topRight));
}

float DistanceTo(const BlocksGridPlaceable& piece, Vec2 point) {
  // Stays infinite when no cell qualifies, which puts the piece out of any finite reach.
  float nearest = std::numeric_limits<float>::infinity();
  for (const auto& [coordinates, view] : piece.blocksGridLayout().cellsData()) {
    if (view->object().IsActive() && view->data().blockData.IsOccupied()) {
      nearest = std::min(nearest, DistanceTo(view->rectTransform(), point));
    }
  }
  return nearest;
}

}  // namespace

GrabMargin::GrabMargin(const BlocksGridPlaceable& piece, float reach) : _piece(piece), _reach(reach) {}

bool GrabMargin::IsHit(Vec2 worldPoint) const {
  const float distance = DistanceTo(*_piece, worldPoint);
  if (distance > _reach) return false;
  const auto* deck = object().FindAbove<BlocksGridPlaceableDeck>();
  // The strict comparison matters because the deck's holders can include this very piece, which
  // must not outbid itself.
  const auto isNearer = [&](const auto& slot) { return DistanceTo(slot.second->placeable(), worldPoint) < distance; };
  return !deck || std::ranges::none_of(deck->state().placeableHolders, isNearer);
}

}  // namespace com::Vantrel
