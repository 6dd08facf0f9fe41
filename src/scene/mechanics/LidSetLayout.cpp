/*
 * Turns one entry of the lid sets into a layout and checks it before anything is built from it.
 * The entry is first converted as a whole; then its nodes are walked in step with the converted
 * holes and lids, so that a failure points at the node that caused it.
 */
#include "scene/mechanics/LidSetLayout.h"

#include "scene/assets/Assets.h"

namespace com::Vantrel {
namespace {

using Disc = LidSetLayout::Disc;

void CheckDisc(const Disc& disc, std::string_view kind, const AssetNode& node, const Assets& assets) {
  if (!assets.FindPicture(disc.Picture(kind))) node["color"].Fail("there is no picture " + disc.Picture(kind));
  const engine::Rect& area = LidSetLayout::kPlayArea;
  const Vec2 halfSize = LidSetLayout::kSize / 2.0f;
  // The whole disc must fit, so its centre may lie from -300 to 300 across and from -30 to 530 up.
  // Clamping leaves a position inside these limits unchanged.
  if (disc.position != glm::clamp(disc.position, area.min + halfSize, area.max - halfSize)) {
    node["position"].Fail("lies outside the play area");
  }
}

void CheckHole(const LidSetLayout& set, const Disc& hole, const AssetNode& node) {
  // A hole is told from the others by its address, so the argument must be the element of
  // set.manholes itself; a copy would overlap its original.
  const auto overlaps = [&](const Disc& other) { return &other != &hole && other.rect().Overlaps(hole.rect()); };
  if (std::ranges::any_of(set.manholes, overlaps)) node["position"].Fail("overlaps another hole");

  const auto fits = [&](const Disc& other) { return other.manholeId == hole.manholeId; };
  // Two holes with id 1 need two lids with id 1. Spare lids are allowed.
  if (std::ranges::count_if(set.manholeLids, fits) < std::ranges::count_if(set.manholes, fits)) {
    node.Fail("has too few lids with its manholeId");
  }
}

void CheckLid(const LidSetLayout& set, const LidSetLayout::Lid& lid, const AssetNode& node) {
  const auto misleads = [&](const Disc& hole) {
    // Colour and id must agree or differ together. A red lid with id 1 is refused beside a red
    // hole with id 2, and also beside a blue hole with id 1.
    return (hole.color == lid.color) != (hole.manholeId == lid.manholeId);
  };
  if (std::ranges::any_of(set.manholes, misleads)) node["color"].Fail("must be that of exactly the holes it fits");

  if (lid.pointsAt == LidSetLayout::kNoHole) return;
  const bool isHole = lid.pointsAt >= 0 && lid.pointsAt < std::ssize(set.manholes);
  // The range test comes first and keeps a bad index from reaching the vector.
  if (!isHole || set.manholes[lid.pointsAt].manholeId != lid.manholeId) {
    node["pointsAt"].Fail("is not a hole that this lid fits");
  }
}

}  // namespace

std::string Disc::Picture(std::string_view kind) const {
  // A plain lid uses "manholes/lid", a red one "manholes/lid_red".
  return color == "plain" ? fmt::format("manholes/{}", kind) : fmt::format("manholes/{}_{}", kind, color);
}

LidSetLayout ReadLidSetLayout(const AssetNode& node, const Assets& assets) {
  const auto set = node.As<LidSetLayout>();
  // Without this an empty list would pass, as the loop below would have nothing to check.
  if (set.manholes.empty()) node["manholes"].Fail("needs at least one hole");
  for (std::size_t i = 0; const AssetNode& holeNode : node["manholes"].Items()) {
    const Disc& hole = set.manholes[i++];
    CheckDisc(hole, "hole", holeNode, assets);
    CheckHole(set, hole, holeNode);
  }
  for (std::size_t i = 0; const AssetNode& lidNode : node["manholeLids"].Items()) {
    const LidSetLayout::Lid& lid = set.manholeLids[i++];
    CheckDisc(lid, "lid", lidNode, assets);
    CheckLid(set, lid, lidNode);
  }
  return set;
}

}  // namespace com::Vantrel
