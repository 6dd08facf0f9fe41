#include "puzzle/grid/GridExtensions.h"

#include "engine/canvas/GridLayout.h"
#include "puzzle/grid/BlockCell.h"

namespace com::Vantrel::GridExtensions {
namespace {

/// The group lays its children out in order, so each view goes to the end as its turn comes.
void ShowNext(BlockCell& view, Vec2i coordinates) {
  view.object().SetActive(true);
  view.object().SetAsLastSibling();
  view.SetData({BlockData::Empty(coordinates)});
}

}  // namespace

void PopulateGrid(CellViews& views, const Template& cellPrefab, engine::GridLayout& group, Vec2i size) {
  group.SetColumns(size.x);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Handle<BlockCell>& view = views[{x, y}];
      if (!view) view = cellPrefab.Instantiate(group.object()).Get<BlockCell>();
      ShowNext(*view, {x, y});
    }
  }
}

void DisposeGrid(const CellViews& views) {
  for (const auto& [coordinates, view] : views) {
    if (view) view->object().SetActive(false);
  }
}

}  // namespace com::Vantrel::GridExtensions
