/*
 * Matches a dropped lid with an open hole under the pointer, then closes the hole and fixes the
 * lid on it. A drop that finds no hole, or a covered one on a coloured level, changes nothing
 * here. After each placement the holes are checked, and the level reset message goes out once they
 * are all closed.
 */
#include "mechanics/manholes/ManHoleLidDragManager.h"

#include "core/bus/GlobalMessageSystem.h"
#include "level/LevelMessages.h"
#include "mechanics/manholes/ManHole.h"
#include "mechanics/manholes/ManHoleLid.h"

namespace com::Vantrel {

void ManHoleLidDragManager::SetReferences(Handle<engine::Canvas> canvas) {
  for (const auto& lid : _references.manholeLids) lid->SetReferences(canvas);
}

void ManHoleLidDragManager::TryPlaceLid(ManHoleLid& lid, const engine::Pointer& pointer) {
  ManHole* hole = FindOpenHole(lid, pointer.position);
  if (!hole) return;
  if (_config.isColoredManhole && IsCoveredByAnotherLid(*hole, lid)) {
    engine::Log("Cannot place lid. Another lid is covering the manhole.");
    return;
  }
  Place(lid, *hole);
}

bool ManHoleLidDragManager::AreAllHolesClosed() const {
  // An empty list of holes counts as all closed.
  return std::ranges::all_of(_references.manholes, &ManHole::IsClosed);
}

void ManHoleLidDragManager::CheckCompletion() {
  if (AreAllHolesClosed()) Bus().Publish(ResetLevelMessage());
}

// Uses two opposite corners, which describe the rectangle fully only while it is not rotated.
engine::Rect ManHoleLidDragManager::GetWorldRect(const Transform& rectangle) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = rectangle.WorldCorners();
  return {bottomLeft, topRight};
}

ManHole* ManHoleLidDragManager::FindOpenHole(ManHoleLid& lid, Vec2 position) const {
  for (const auto& hole : _references.manholes) {
    // Closed holes are skipped, so a second lid with the same id goes to another hole.
    if (hole->IsClosed() || hole->config().manholeId != lid.config().manholeId) continue;
    if (hole->transform().Contains(position)) return hole.get();
  }
  return nullptr;
}

bool ManHoleLidDragManager::IsCoveredByAnotherLid(const ManHole& hole, const ManHoleLid& lid) const {
  const engine::Rect opening = GetWorldRect(hole.transform());
  return std::ranges::any_of(_references.manholeLids, [&](const auto& other) {
    // The lid being dropped is left out, as it may well overlap the hole itself. For the others, a
    // partial overlap is enough to refuse.
    return other.get() != &lid && GetWorldRect(other->transform()).Overlaps(opening);
  });
}

void ManHoleLidDragManager::Place(ManHoleLid& lid, ManHole& hole) {
  lid.transform().SetPosition(hole.transform().position());
  // The hole must be closed before CheckCompletion, or the last one would still count as open. The
  // reset message is published before onLidPlaced is raised.
  hole.Close();
  lid.PlayPlacementAnimation();
  CheckCompletion();
  _events.onLidPlaced.Raise();
}

}  // namespace com::Vantrel
