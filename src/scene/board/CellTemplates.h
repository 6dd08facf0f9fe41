#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class BlocksGridLayout;
class Kit;

/// A view of a board cell in any state. Its root has the `BlockCell`, and its pictures take the root's size.
Template BoardCellTemplate(const Kit& kit);
/// A view that holds its record and its place and draws nothing.
Template BareCellTemplate();

/// Makes the object a grid of such views, which keeps the size of `fitted` equal to its own.
BlocksGridLayout& AddBlocksGrid(SceneObject& object, Template cellPrefab, Transform& fitted);

}  // namespace com::Vantrel
