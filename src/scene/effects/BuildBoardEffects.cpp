/*
 * Builds the effects that play over the board: glowing lines, strips for cleared lines, the flight
 * of an item with a flash at its end, and a banner with a word. One hub fills the board and
 * carries the component that refers to all four, which is what the board's presentation links to.
 * The two line effects hang under an overlay that is scaled to the board, while the flight and the
 * banner hang under the hub and keep their own scale. Their numbers come from one tuning file.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "puzzle/grid/BlockCell.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/assets/Amounts.h"
#include "scene/board/CellTemplates.h"
#include "scene/effects/LineStrips.h"
#include "scene/effects/Mover.h"
#include "ui/board/cells/EffectLayers.h"
#include "ui/board/cells/HoleLayers.h"
#include "ui/board/cells/OpenCellLayers.h"
#include "ui/board/effects/BlockGridItemDepositFx.h"
#include "ui/board/effects/BlockGridLineClearFx.h"
#include "ui/board/effects/BlockGridPresentationFX.h"
#include "ui/board/effects/TextFeedbacks.h"
#include "ui/board/effects/TransformMover.h"
#include "ui/widgets/ScaleToParentWidth.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kItemSize{130};
/// From the middle of the bed's front edge: the roof of the cab.
constexpr Vec2 kDepositOffset{0, 130};
constexpr Vec2 kTopCenter{0.5f, 1};
constexpr Vec2 kFlashSize{300};
constexpr Vec2 kBendOffset{110, 40};

// This does not enter the layer in a cell's presentations, because two of the layers made with it
// are reached only through the highlight.
template <class Layer>
Layer& AddLayer(SceneObject& object) {
  auto& layer = object.Add<Layer>();
  layer.canvasGroup = object.Add<engine::CanvasGroup>();
  return layer;
}

// The highlight always keeps its inner layers hidden, so they need no pictures.
Template OverlayCell(const Kit& kit) {
  // The glow is looked up once, when the template is made, and shared by the cells made from it.
  return Template("OverlayCell", [glow = kit.assets().Picture("board/line_glow")](SceneObject& cell) {
    auto& highlight = AddLayer<BlockCellPresentationHighlightFX>(cell);
    highlight.references() = {AddLayer<BlockCellPresentationOccupied>(cell.AddChild("Occupied")),
                              AddLayer<BlockCellPresentationDisabled>(cell.AddChild("Disabled"))};
    cell.Add<engine::Image>(glow);
    // Only the highlight is listed, so the cell does not drive the two inner layers itself.
    cell.Add<BlockCell>().references().presentations = {highlight};
  });
}

/// The overlay's cells keep one size while the board's change with the level, so it is scaled onto the board.
SceneObject& AddOverlay(SceneObject& hub) {
  SceneObject& overlay = hub.AddChild("Overlay");
  // The overlay takes its size from its grid, in AddOverlayGrid, so it cannot also take the
  // board's size and is scaled instead.
  overlay.Add<ScaleToParentWidth>();
  return overlay;
}

BlocksGridLayout& AddOverlayGrid(SceneObject& overlay, const Kit& kit) {
  return AddBlocksGrid(AddFullScreen(overlay, "LineHighlight"), OverlayCell(kit), overlay.transform());
}

engine::CanvasGroup& AddDepositPoint(SceneObject& parent, const Kit& kit) {
  SceneObject& point = AddGroup(parent, "DepositPoint", kDepositOffset);
  // With both anchors at the middle of the top edge, the offset counts from that edge, and the
  // point stays 130 units above it whatever the board's height.
  point.transform().SetAnchors(kTopCenter, kTopCenter);
  kit.AddPicture(point, "ui/rays", Vec2(0), kFlashSize).color = kit.palette().sun;
  kit.AddPicture(point, "ui/star");
  // One group over the rays and the star lets a single alpha show or hide them together. It starts
  // at 0, so neither is seen at first.
  auto& flash = point.Add<engine::CanvasGroup>();
  flash.alpha = 0;
  return flash;
}

// Only the size is fixed here. The image has no sprite, so one template can serve different items.
Template ItemPicture() {
  return Template("Item", [](SceneObject& item) {
    item.transform().SetSizeDelta(kItemSize);
    item.Add<engine::Image>();
  });
}

BlockGridItemDepositFx& AddItemDeposit(SceneObject& hub, const Kit& kit, const AssetNode& tuning) {
  SceneObject& object = AddFullScreen(hub, "ItemDeposit");
  engine::CanvasGroup& flash = AddDepositPoint(object, kit);
  auto& deposit = object.Add<BlockGridItemDepositFx>();
  deposit.config() = tuning["deposit"].As<BlockGridItemDepositFx::Config>();
  // The config above already holds this value. It is read again only for the check.
  ReadPositive(tuning["deposit"]["popDuration"]);
  // The flight ends at the transform of the flash itself, so the item arrives where the rays and
  // the star are. The point for its bend is placed from the middle of the board instead.
  deposit.references() = {.transformMover = AddTransformMover(object, tuning["depositFlight"]),
                          .end = flash.transform(),
                          .depositCanvasGroup = flash,
                          .itemTemplate = ItemPicture(),
                          .rightOffsetPoint = AddGroup(object, "RightOffsetPoint", kBendOffset).transform()};
  return deposit;
}

TextFeedbacks& AddBanner(SceneObject& hub, const Kit& kit, const AssetNode& tuning) {
  SceneObject& object = hub.AddChild("Banner");
  engine::Image& word = kit.AddPicture(object, "banners/good");
  // The word has a sprite from the start, and only its alpha of 0 keeps it out of sight.
  word.color.a = 0;
  auto& banner = object.Add<TextFeedbacks>();
  banner.config() = tuning.As<TextFeedbacks::Config>();
  ReadPositive(tuning["feedbackMoveDuration"]);
  banner.references().feedBackImage = word;
  return banner;
}

}  // namespace

void BuildBoardEffects(SceneBuilder& scene) {
  const AssetNode tuning = scene.assets.Tuning("board_effects");
  SceneObject& hub = AddFullScreen(scene.layers.board, "Effects");
  // The overlay is made before the parts that use it, because both the glowing lines and the
  // strips are added under it.
  SceneObject& overlay = AddOverlay(hub);
  auto& references = hub.Add<BlockGridPresentationFX>().references();
  references.blocksGridLayoutLineHighlight = AddOverlayGrid(overlay, scene.kit);
  references.blockGridLineClearFx = AddLineStrips(overlay, scene.kit, tuning);
  references.blockGridItemDepositFx = AddItemDeposit(hub, scene.kit, tuning);
  // The banner gets its own section of the tuning. The item's flight gets the whole file, because
  // it reads two sections: deposit and depositFlight.
  references.textFeedbacks = AddBanner(hub, scene.kit, tuning["banner"]);
}

}  // namespace com::Vantrel
