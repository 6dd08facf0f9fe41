/*
 * Assembles the board and wires its parts together. The grid of cells comes first, because the
 * rules and the input hold a reference to it. What is made in the same step is assigned directly,
 * and what comes from elsewhere, such as the tray's deck or the effects, is left to scene.Link.
 * The controller comes last and links to the presentation, the rules and the input made before it.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "level/LevelMovesCounter.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "mechanics/hints/HintPlaceable.h"
#include "powerups/PowerupController.h"
#include "powerups/tutorial/PowerupFTUE.h"
#include "puzzle/BlockGridController.h"
#include "puzzle/input/BlockGridPickableGrid.h"
#include "puzzle/model/BoardMetrics.h"
#include "puzzle/tray/BlocksGridPlaceableGenerator.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/assets/Content.h"
#include "scene/board/BoardTuning.h"
#include "scene/board/CellTemplates.h"
#include "ui/animation/ParallelRectTransformAnimator.h"
#include "ui/animation/RectTransformAnimator.h"
#include "ui/board/effects/BlockGridPresentationFX.h"

namespace com::Vantrel {
namespace {

constexpr Vec3 kDrivingScale{0.97f};

BlocksGridLayout& AddCells(SceneBuilder& scene) {
  SceneObject& board = scene.layers.board;
  // The board's transform takes the size of the grid, while the grid's own object is a child that
  // fills the board.
  auto& cells = AddBlocksGrid(AddFullScreen(board, "Cells"), BoardCellTemplate(scene.kit), board.transform());
  auto& presentation = board.Add<BlocksGridPresentation>();
  presentation.references().blocksGrids = {cells};
  // The effects are made by BuildBoardEffects, on an object under this same board.
  scene.Link(presentation.references().presentationFX);
  return cells;
}

void AddBoxes(SceneBuilder& scene) {
  auto& boxes = AddGroup(scene.layers.board, "Boxes").Add<SpecialBlocksGridController>();
  boxes.config().unlockPopupProfiles = scene.content.unlockProfiles;
}

void AddRules(SceneBuilder& scene, BlocksGridLayout& cells) {
  SceneObject& rules = AddGroup(scene.layers.board, "Rules");
  // The validator needs the boxes' controller from AddBoxes and the deck from BuildTray, so only
  // the cells can be set here directly.
  auto& links = rules.Add<BlocksGridValidator>().references();
  links.blocksGridLayout = cells;
  scene.Link(links.specialBlocksGridController, links.blocksGridPlaceableDeck, links.hintPlaceable);
  rules.Add<BlocksGridGameStateObserver>();
}

void AddInput(SceneBuilder& scene, BlocksGridLayout& cells) {
  SceneObject& board = scene.layers.board;
  auto& trigger = board.Add<engine::BoxTrigger>();
  board.Add<BlocksGridInteraction>().references() = {board.transform(), trigger};

  // An image without a sprite and with an alpha of 0 gives the whole board a surface that takes
  // the pointer and is not seen.
  board.Add<engine::Image>(nullptr, engine::kWhite.WithAlpha(0)).takesPointer = true;
  auto& links = board.Add<BlockGridPickableGrid>().references();
  links.blocksGridLayout = cells;
  links.canvasGroup = board.Add<engine::CanvasGroup>();
  scene.Link(links.controller, links.specialGridController);
}

/// The truck sits low while it drives, and springs up when it has stopped.
ParallelRectTransformAnimator& AddSuspension(SceneObject& truck, float seconds) {
  auto& animator = truck.Add<RectTransformAnimator>();
  animator.references().targetRectTransform = truck.transform();
  // The in animation lifts the truck from 0.97 to full size, and the out animation lowers it
  // again. OutBack goes past its target before it settles, so the truck rises a little above full
  // size first.
  animator.config() = {
      .scaleAnimationEnabled = true,
      .startScale = kDrivingScale,
      .inScaleAnimation = {{seconds, engine::Ease::OutBack}, Vec3(1)},
      .outScaleAnimation = {{seconds, engine::Ease::InOutSine}, kDrivingScale},
  };
  // The controller refers to a parallel animator, so the only animator is wrapped in one.
  auto& animators = truck.Add<ParallelRectTransformAnimator>();
  animators.references().animators = {animator};
  return animators;
}

BlockGridController::Config ControllerConfig(const Content& content, const BoardTuning& tuning) {
  // The shared values are filled in first, because the two configs below are taken from them. If
  // DerivedDeckConfig were called any earlier, it would see defaults.
  BlockGridController::Config config{
      .configDatabase = content.configDatabase,
      .gridConfig = {{.cellsize = Vec2(kBoxArtCellSize)}},
      .placeableOuterColliderRelativeSize = tuning.placeableOuterColliderRelativeSize,
      .interactionMinValidDistance = tuning.interactionMinValidDistance,
  };
  // The first load uses these two as they stand, and every later one what the controller derives.
  config.deckConfig = config.DerivedDeckConfig();
  config.interactionConfig = {config.interactionMinValidDistance};
  return config;
}

void AddController(SceneBuilder& scene) {
  // One reading serves both the controller's config and the suspension's duration. The values are
  // copied out of it, so it may end with this call.
  const BoardTuning tuning = BoardTuning::Read(scene.assets);
  auto& controller = scene.layers.boardContainer.Add<BlockGridController>();
  controller.config() = ControllerConfig(scene.content, tuning);
  auto& links = controller.references();
  links.gameplayPresentationAnimators = AddSuspension(scene.layers.boardShaker, tuning.settleSeconds);
  scene.Link(links.blocksGridPresentation, links.blockGridInteraction, links.blocksGridValidator,
             links.blocksGridPlaceableDeck, links.blocksGridPlaceableGenerator, links.blockGridPickableGrid,
             links.blocksGridGameStateObserver, links.levelMovesCounter, links.powerupController, links.powerupFTUE);
}

}  // namespace

void BuildBoard(SceneBuilder& scene) {
  BlocksGridLayout& cells = AddCells(scene);
  AddBoxes(scene);
  AddRules(scene, cells);
  AddInput(scene, cells);
  AddController(scene);
}

}  // namespace com::Vantrel
