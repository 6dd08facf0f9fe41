#pragma once

#include <span>

#include "ui/board/effects/ModelExploder.h"

namespace com::Vantrel::ExplosionPhases {

/// Gives each piece the wave that it leaves in, from 0 to `phaseCount` - 1.
void Assign(std::span<ModelExploder::Piece> pieces, const Transform& modelParent,
            ModelExploder::PhaseGroupingMethod method, int phaseCount);

/// The steps from the child up to the parent, or up to the top when the parent is not above it.
int CalculateHierarchyDepth(const Transform& child, const Transform& parent);

}  // namespace com::Vantrel::ExplosionPhases
