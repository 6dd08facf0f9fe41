/*
 * Splits the pieces of a model into waves by writing the phase of each. Assign first sets them all
 * to 0, then one of four groupings overwrites that; a piece without a transform, or pieces at
 * nearly equal distances, can keep the 0.
 */
#include "ui/board/effects/ExplosionPhases.h"

#include <algorithm>
#include <map>

#include "engine/physics/RigidBody.h"
#include "engine/system/Random.h"

namespace com::Vantrel::ExplosionPhases {
namespace {

using Method = ModelExploder::PhaseGroupingMethod;
using Piece = ModelExploder::Piece;

/// In metres. Pieces whose distances differ by no more than this leave together.
constexpr float kSmallestSpread = 0.001f;

void AssignAtRandom(std::span<Piece> pieces, int phaseCount) {
  for (Piece& piece : pieces) piece.phase = engine::Random().Int(0, phaseCount);
}

void AssignByDistance(std::span<Piece> pieces, Vec3 center, int phaseCount) {
  const auto distanceOf = [&](const Piece& piece) {
    return piece.transform ? glm::distance(piece.transform->position(), center) / engine::kUnitsPerMeter : 0;
  };
  // Both are iterators into the pieces, so the range must not be empty; Assign returns early in
  // that case.
  const auto [nearest, farthest] = std::ranges::minmax_element(pieces, {}, distanceOf);
  const float spread = distanceOf(*farthest) - distanceOf(*nearest);
  if (spread <= kSmallestSpread) return;
  for (Piece& piece : pieces) {
    const float fraction = (distanceOf(piece) - distanceOf(*nearest)) / spread;
    // With 3 phases and distances of 1, 2.5 and 4, the fractions are 0, 0.5 and 1, which gives 0,
    // 1 and 3. The cap brings the farthest piece back to 2, the last wave.
    piece.phase = std::min(phaseCount - 1, static_cast<int>(fraction * static_cast<float>(phaseCount)));
  }
}

void AssignByLayer(std::span<Piece> pieces, int phaseCount) {
  std::map<int, int> indexOfLayer;
  for (Piece& piece : pieces) {
    if (!piece.transform) continue;
    const int nextIndex = static_cast<int>(indexOfLayer.size());
    // Layers are numbered in the order they are met, and try_emplace keeps the number of one
    // already seen. With 2 phases, layers 8, 0 and 5 get the numbers 0, 1 and 2, and so the phases
    // 0, 1 and 0.
    piece.phase = indexOfLayer.try_emplace(piece.transform->object().layer(), nextIndex).first->second % phaseCount;
  }
}

void AssignByHierarchy(std::span<Piece> pieces, const Transform& modelParent, int phaseCount) {
  for (Piece& piece : pieces) {
    // A direct child has depth 1, so with 3 phases the depths 1, 2 and 3 give the phases 1, 2 and
    // 0.
    if (piece.transform) piece.phase = CalculateHierarchyDepth(*piece.transform, modelParent) % phaseCount;
  }
}

}  // namespace

void Assign(std::span<Piece> pieces, const Transform& modelParent, Method method, int phaseCount) {
  for (Piece& piece : pieces) piece.phase = 0;
  if (pieces.empty() || phaseCount <= 1) return;
  switch (method) {
    case Method::Random: return AssignAtRandom(pieces, phaseCount);
    case Method::ByDistance: return AssignByDistance(pieces, modelParent.position(), phaseCount);
    case Method::ByLayer: return AssignByLayer(pieces, phaseCount);
    case Method::ByHierarchy: return AssignByHierarchy(pieces, modelParent, phaseCount);
  }
}

int CalculateHierarchyDepth(const Transform& child, const Transform& parent) {
  if (&child == &parent || !child.parent()) return 0;
  return 1 + CalculateHierarchyDepth(*child.parent(), parent);
}

}  // namespace com::Vantrel::ExplosionPhases
