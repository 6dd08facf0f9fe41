/*
 * Makes grids of cell views, and the two kinds of cell that fill them. A board cell has its layers
 * for open cells and for holes at the same time, each with a canvas group of its own, and lists
 * them in its presentations. A bare cell has no layers at all. AddBlocksGrid joins either template
 * to a layout, and the board, the tray's pieces and the effects all build their grids through it.
 */
#include "scene/board/CellTemplates.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "puzzle/grid/BlockCell.h"
#include "puzzle/grid/BlocksGridLayout.h"
#include "scene/assets/Assets.h"
#include "scene/kit/Kit.h"
#include "ui/board/cells/HoleLayers.h"
#include "ui/board/cells/OpenCellLayers.h"

namespace com::Vantrel {
namespace {

// The floor is translucent, so that the truck's planks show through it.
constexpr Color kFloorTint{0.50f, 0.77f, 1};
constexpr Color kEvenFloor = kFloorTint.WithAlpha(0.44f);
// Only the alpha differs from the even floor, so both keep the same hue.
constexpr Color kOddFloor = kFloorTint.WithAlpha(0.28f);
constexpr Color kPreviewTint{0.55f, 0.94f, 0.54f};

engine::Image& AddImage(SceneObject& parent, std::string name, SpriteRef sprite, Color tint = engine::kWhite) {
  return AddFullScreen(parent, std::move(name)).Add<engine::Image>(std::move(sprite), tint);
}

/// Puts the layer on the image's object: a board has hundreds of cells, so each object counts.
template <class Layer>
Layer& AddLayer(BlockCell& cell, engine::Image& image) {
  auto& layer = image.object().Add<Layer>();
  layer.canvasGroup = image.object().Add<engine::CanvasGroup>();
  // The cell knows its layers through this list alone, so a layer that is not entered here would
  // be out of its reach.
  cell.references().presentations.emplace_back(layer);
  return layer;
}

void AddOpenCellLayers(BlockCell& cell, const Assets& assets) {
  SceneObject& root = cell.object();
  engine::Image& floor = AddImage(root, "Floor", assets.Picture("board/cell"));
  auto& chequer = AddLayer<BlockCellPresentationEmpty>(cell, floor);
  chequer.config() = {.oddColor = kOddFloor, .evenColor = kEvenFloor};
  // AddLayer sets no more than the canvas group, so the picture that the chequer colours has to be
  // given separately.
  chequer.references().image = floor;
  AddLayer<BlockCellPresentationShadow>(cell, AddImage(root, "Shade", assets.Picture("board/cell_shadow")));
  AddLayer<BlockCellPresentationHighlight>(cell,
                                           AddImage(root, "Preview", assets.Picture("board/highlight"), kPreviewTint));
}

void AddHoleLayers(BlockCell& cell, const Assets& assets) {
  constexpr Color kUnseen = engine::kWhite.WithAlpha(0);
  engine::Image& base = AddImage(cell.object(), "Hole", assets.Picture("board/hole_base"));
  // The item and its shadow are children of the base, so they keep their place on it. They have no
  // sprite yet, and the alpha of 0 keeps them from showing as plain white squares.
  engine::Image& shadow = AddImage(base.object(), "ItemShadow", nullptr, kUnseen);
  engine::Image& item = AddImage(base.object(), "Item", nullptr, kUnseen);
  AddLayer<BlockCellPresentationDisabled>(cell, base).references() = {base, item};
  AddLayer<BlockCellPresentationDisabledShadow>(cell, shadow).references() = {shadow};
}

}  // namespace

Template BoardCellTemplate(const Kit& kit) {
  // The kit is captured by value, because cells are made from the template after this call has
  // returned.
  return Template("Cell", [kit](SceneObject& root) {
    auto& cell = root.Add<BlockCell>();
    AddOpenCellLayers(cell, kit.assets());
    AddHoleLayers(cell, kit.assets());
  });
}

// This serves the tray's pieces, which show one picture for the whole box instead of one for each
// cell.
Template BareCellTemplate() {
  return Template("Cell", [](SceneObject& root) { root.Add<BlockCell>(); });
}

// The fitted transform may be the parent of the grid's object, as it is for the board: the parent
// takes the grid's size, and the grid's object fills the parent.
BlocksGridLayout& AddBlocksGrid(SceneObject& object, Template cellPrefab, Transform& fitted) {
  auto& group = object.Add<engine::GridLayout>();
  group.FitToGrid(fitted);
  auto& grid = object.Add<BlocksGridLayout>();
  grid.references() = {group, std::move(cellPrefab)};
  return grid;
}

}  // namespace com::Vantrel
