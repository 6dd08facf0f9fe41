// Preparing a level. What happens in each frame of play is in BlockGridControllerInput.cpp.

#include "puzzle/BlockGridController.h"

#include <stdexcept>

#include "level/LevelMovesCounter.h"
#include "powerups/PowerupController.h"
#include "powerups/tutorial/PowerupFTUE.h"
#include "puzzle/input/BlockGridPickableGrid.h"
#include "puzzle/tray/BlocksGridPlaceableGenerator.h"
#include "ui/animation/ParallelRectTransformAnimator.h"

namespace com::Vantrel {
namespace {

// Wider boards get smaller cells, so the total width stays about level: before spacing, 5 x 140 =
// 700, 6 x 115 = 690 and 7 x 100 = 700.
constexpr Vec2 kSmallBoardCell{140};
constexpr Vec2 kMediumBoardCell{115};
constexpr Vec2 kLargeBoardCell{100};

// Widths of 4 and below 3 yield no value, and `SetCellSize` then keeps the size that the config
// already has.
std::optional<Vec2> CellSizeFor(int boardWidth) {
  if (boardWidth == 3 || boardWidth == 5) return kSmallBoardCell;
  if (boardWidth == 6) return kMediumBoardCell;
  if (boardWidth > 6) return kLargeBoardCell;
  return std::nullopt;
}

}  // namespace

// Filters a copy, so the database's own list stays whole. With `blockDataItemProfiles` it splits
// that list in two: each profile lands in exactly one of them.
std::vector<BlockDataProfileRef> BlockGridController::Config::blockDataProfiles() const {
  std::vector<BlockDataProfileRef> profiles = allBlockDataProfiles();
  std::erase_if(profiles, [](const auto& profile) { return profile->itemProfile != nullptr; });
  return profiles;
}

std::vector<BlockDataProfileRef> BlockGridController::Config::blockDataItemProfiles() const {
  std::vector<BlockDataProfileRef> profiles = allBlockDataProfiles();
  std::erase_if(profiles, [](const auto& profile) { return profile->itemProfile == nullptr; });
  return profiles;
}

BlocksGridPlaceableDeck::Config BlockGridController::Config::DerivedDeckConfig() const {
  return {.blockDataProfiles = blockDataProfiles(),
          .placeableHolderConfig = {.placeableConfig = {placeableOuterColliderRelativeSize, gridConfig}}};
}

void BlockGridController::Reset() {
  _state = {};
  _events = {};
}

// Replaces the whole config, then rebuilds `presentationConfig` from `gridConfig`, whatever the
// caller had put there. The database must be set, because the highlight profile is read from it.
// Call it before `Setup`, whose cell size it would otherwise overwrite.
void BlockGridController::SetConfigsBeforeTruckComes(const Config& config) {
  _config = config;
  _config.presentationConfig = {.gridLayoutConfigs = _config.gridConfig,
                                .presentationFXConfig = {_config.gridConfig, _config.baseHighlightFXProfile()}};
}

// The parts are reset before the level is checked, so a throw leaves them empty. The cell size has
// to be chosen before `SetupBoard`, which hands `presentationConfig` to the presentation.
void BlockGridController::Setup() {
  ResetParts();
  const BlocksGridDataRef level = _state.setupData.levelData;
  if (!level) throw std::logic_error("The board has no level to set up");
  SetCellSize(level->size.x);
  SetupBoard(level);
  SetupTray(level);
  SetupInput(level);
  SetupPlay(level);
  // Relayed to `OnGridUpdated` only once the parts are wired, so a subscriber that reacts to this
  // change finds the tray, the input and the counter ready.
  validator().events().OnStateUpdated.Subscribe(*this, &BlockGridController::OnStateUpdated);
}

// Keeps just the two derived configs; the rest of `_config` stays as it was. The deck is refreshed
// here, so its level and generator must already have come from `Setup`.
void BlockGridController::SetConfig(const Config& config) {
  _config.deckConfig = config.DerivedDeckConfig();
  _config.interactionConfig = {config.interactionMinValidDistance};
  deck().RefreshDeck();
}

// A width of 6 gives cells of 115 by 115. An unknown width is logged but does not stop the setup.
void BlockGridController::SetCellSize(int boardWidth) {
  if (const auto cellSize = CellSizeFor(boardWidth)) {
    _config.presentationConfig.gridLayoutConfigs.gridLayoutConfig.cellsize = *cellSize;
    engine::Log("Setting cell size to: {}", *cellSize);
  } else {
    engine::LogError("Unknown level size: {}", boardWidth);
  }
}

void BlockGridController::MoveTo() { _references.gameplayPresentationAnimators->StartOutAnimations(); }

void BlockGridController::OnEnable() {
  _references.levelMovesCounter->events().OnAllBoxesPlaced.Subscribe(*this, &BlockGridController::MoveTo);
}

void BlockGridController::OnDisable() {
  // The counter must be assigned before this component is enabled, but its handle may be empty by
  // the time it is disabled.
  if (_references.levelMovesCounter) _references.levelMovesCounter->events().OnAllBoxesPlaced.Unsubscribe(*this);
}

// Covers every part except the move counter, which gets its level and data in `SetupPlay`. It must
// run before any wiring, because a reset can drop dependencies: the observer's clears its handles
// to the validator and the deck.
void BlockGridController::ResetParts() {
  _references.blocksGridPresentation->Reset();
  interaction().Reset();
  validator().Reset();
  _references.blocksGridPlaceableGenerator->Reset();
  deck().Reset();
  _references.blocksGridGameStateObserver->Reset();
  _references.powerupController->Reset();
  _references.powerupFTUE->Reset();
  _references.gameplayPresentationAnimators->Reset();
  _references.blockGridPickableGrid->Reset();
}

// The validator is set up first, since the presentation and the observer are both given it.
void BlockGridController::SetupBoard(const BlocksGridDataRef& level) {
  validator().SetDependency(level);
  validator().SetDependency(_config.configDatabase);
  validator().Setup();

  BlocksGridPresentation& presentation = *_references.blocksGridPresentation;
  presentation.SetDependency(level);
  presentation.SetDependency(validator());
  presentation.SetDependency(_config.configDatabase);
  presentation.SetConfig(_config.presentationConfig);
  presentation.Setup();

  BlocksGridGameStateObserver& observer = *_references.blocksGridGameStateObserver;
  observer.SetDependency(validator());
  // Only a handle is stored, so it does not matter that the deck gets its own dependencies later,
  // in `SetupTray`.
  observer.SetDependency(deck());
  observer.Setup();
}

void BlockGridController::SetupTray(const BlocksGridDataRef& level) {
  BlocksGridPlaceableGenerator& generator = *_references.blocksGridPlaceableGenerator;
  generator.SetDependency(level);
  generator.SetDependency(_config.configDatabase);
  generator.Setup();

  deck().SetDependency(level);
  deck().SetDependency(generator);
  deck().SetConfig(_config.deckConfig);
  // Switched on for each level, so that an earlier `ToggleInteraction(false)` does not carry over.
  deck().ToggleInteraction(true);
}

void BlockGridController::SetupInput(const BlocksGridDataRef& level) {
  interaction().SetDependency(level);
  interaction().SetConfig(_config.interactionConfig.maxAllowedPreviousHighlightDistance);

  BlockGridPickableGrid& pickBack = *_references.blockGridPickableGrid;
  pickBack.SetDependency(level);
  pickBack.SetDependency(validator());
  pickBack.SetDependency(_config.configDatabase);
}

// Comes last because the power-ups receive this whole controller and the counter receives the
// observer, which `SetupBoard` has wired. The power-up controller is set up before the tutorial
// that depends on it.
void BlockGridController::SetupPlay(const BlocksGridDataRef& level) {
  _references.powerupController->SetDependency(*this);
  _references.powerupController->Setup();

  _references.levelMovesCounter->SetDependancy(level, *_references.blocksGridGameStateObserver);
  _references.levelMovesCounter->SetData();

  _references.powerupFTUE->SetDependency(*_references.powerupController);
  _references.powerupFTUE->Setup();
}

// Reads the observer at the moment of the call, so `currentData` and a raised event are built
// alike and differ only in `updateType` when nothing else has changed.
BlockGridController::UpdatedData BlockGridController::Describe(StateUpdateEvent updateType) const {
  return {updateType, _references.blocksGridGameStateObserver->state().status, _config.configDatabase};
}

}  // namespace com::Vantrel
