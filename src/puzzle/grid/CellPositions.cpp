#include "puzzle/grid/CellPositions.h"

#include <limits>

#include "engine/canvas/GridLayout.h"
#include "puzzle/BlockGridController.h"
#include "puzzle/grid/BlockCell.h"
#include "puzzle/grid/BlocksGridLayout.h"

namespace com::Vantrel::BlockDataExtensions {

std::optional<BlockData> TryGetBlockDataFromPosition(const CellViews& cells, Vec2 screenPosition) {
  for (const auto& [coordinates, view] : cells) {
    // An inactive view still holds the record and the place that it had on an earlier, larger board.
    if (view->object().isActiveSelf() && view->rectTransform().Contains(screenPosition)) return view->data().blockData;
  }
  return std::nullopt;
}

Vec3 GetLocalPositionForCoordinate(const BlocksGridLayout& blocksGridLayout, Vec2i coordinates) {
  const BlockCell* view = blocksGridLayout.TryGetblockCell(coordinates);
  return view ? view->rectTransform().localPosition() : Vec3(-1);
}

Vec3 GetPositionForCoordinate(const BlocksGridLayout& blocksGridLayout, Vec2 coordinates) {
  // Rows count downwards and world y upwards, so the fraction is measured up from the row below.
  const BlockCell* view = blocksGridLayout.TryGetblockCell(Vec2i(std::floor(coordinates.x), std::ceil(coordinates.y)));
  if (!view) return Vec3(-std::numeric_limits<float>::infinity());
  const engine::GridLayout& group = *blocksGridLayout.references().gridLayout;
  return view->rectTransform().ToWorld(Vec3(glm::fract(coordinates) * (group.cellSize() + group.spacing()), 0));
}

Vec3 GetPositionForCoordinate(const BlockGridController& controller, Vec2 coordinates) {
  return GetPositionForCoordinate(*controller.references().blocksGridPresentation->references().blocksGrids.at(0),
                                  coordinates);
}

}  // namespace com::Vantrel::BlockDataExtensions
