#pragma once

#include <optional>
#include <vector>

#include "core/CallOrder.h"
#include "core/Engine.h"
#include "puzzle/BlocksGridGameStateObserver.h"
#include "puzzle/input/BlocksGridInteraction.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"
#include "ui/board/BlocksGridPresentation.h"
#include "ui/hud/GameplayUIConfig.h"

namespace com::Vantrel {

class BlockGridPickableGrid;
class LevelMovesCounter;
class ParallelRectTransformAnimator;
class PowerupController;
class PowerupFTUE;

/// Runs the board of one level: wires its parts, and turns their input into previews, placements and lifts.
/// A level is prepared with `Reset`, `SetSetupData`, `SetConfigsBeforeTruckComes` and `Setup`, and once the board has
/// arrived, `SetConfig`.
class BlockGridController final : public Component {
 public:
  struct LevelWinConfig {
    Vec2 LevelWinPos{0};
  };

  struct Config {
    BlocksGridConfigDatabaseRef configDatabase = nullptr;
    BlocksGridPresentation::Config presentationConfig = {};
    BlocksGridPlaceableDeck::Config deckConfig = {};
    BlocksGridInteraction::Config interactionConfig = {};
    BlocksGridLayout::Config gridConfig = {};
    float placeableOuterColliderRelativeSize = 1;
    int interactionMinValidDistance = 0;
    // Kept with the board's settings, but the controller does not act on them.
    GameplayUIConfig gameplayUIPresentationConfig = {};
    LevelWinConfig levelWinConfig = {};
    bool canCheck = false;

    const std::vector<BlockDataProfileRef>& allBlockDataProfiles() const { return configDatabase->allDataProfiles; }
    /// Those without an item.
    std::vector<BlockDataProfileRef> blockDataProfiles() const;
    std::vector<BlockDataProfileRef> blockDataItemProfiles() const;
    BlockDataProfileRef baseHighlightFXProfile() const { return configDatabase->defaultBlockProfile; }
    /// What `SetConfig` makes of `deckConfig`.
    BlocksGridPlaceableDeck::Config DerivedDeckConfig() const;
  };

  struct References {
    Handle<BlocksGridPresentation> blocksGridPresentation;
    Handle<BlocksGridInteraction> blockGridInteraction;
    Handle<BlocksGridValidator> blocksGridValidator;
    Handle<BlocksGridPlaceableDeck> blocksGridPlaceableDeck;
    Handle<BlocksGridPlaceableGenerator> blocksGridPlaceableGenerator;
    Handle<BlockGridPickableGrid> blockGridPickableGrid;
    Handle<BlocksGridGameStateObserver> blocksGridGameStateObserver;
    Handle<LevelMovesCounter> levelMovesCounter;
    Handle<PowerupController> powerupController;
    Handle<PowerupFTUE> powerupFTUE;
    Handle<ParallelRectTransformAnimator> gameplayPresentationAnimators;
  };

  struct SetupData {
    BlocksGridDataRef levelData = nullptr;
  };

  struct State {
    SetupData setupData;
  };

  struct UpdatedData {
    StateUpdateEvent updateType = StateUpdateEvent::Manual;
    BlocksGridGameStateObserver::Status gameState = BlocksGridGameStateObserver::Status::Default;
    BlocksGridConfigDatabaseRef configDatabase = nullptr;

    const std::vector<BlockDataProfileRef>& allBlockProfiles() const { return configDatabase->allDataProfiles; }
  };

  struct Events {
    Event<const UpdatedData&> OnGridUpdated;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const References& references() const { return _references; }
  const State& state() const { return _state; }
  const Events& events() const { return _events; }
  UpdatedData currentData() const { return Describe(StateUpdateEvent::Manual); }
  BlocksGridPlaceableHolder& GetPlaceable(int id) const { return deck().GetHolder(id); }

  /// Forgets the level and the subscribers of `OnGridUpdated`.
  void Reset();
  void SetSetupData(BlocksGridDataRef level) { _state.setupData.levelData = std::move(level); }
  void SetConfigsBeforeTruckComes(const Config& config);
  /// Draws the board and leaves the tray empty. Throws when there is no level.
  void Setup();
  /// Fills the tray. What it derives from the config reaches the tray and the interaction at the next `Setup`.
  void SetConfig(const Config& config);
  void SetCellSize(int boardWidth);

  /// Plays the board's way out.
  void MoveTo();
  void ToggleInteraction(bool on) { deck().ToggleInteraction(on); }
  void OnPresentationInAnimationComplete() { ToggleInteraction(true); }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  /// It answers what the drag and the hover found in the same frame: input moves it, never time.
  bool IsMoving() const override { return false; }
  void OnApplicationPause(bool paused) override;
  void OnDisable() override;
  int UpdateOrder() const override { return update_order::kBoardController; }

  BlocksGridValidator& validator() const { return *_references.blocksGridValidator; }
  BlocksGridInteraction& interaction() const { return *_references.blockGridInteraction; }
  BlocksGridPlaceableDeck& deck() const { return *_references.blocksGridPlaceableDeck; }

  void ResetParts();
  void SetupBoard(const BlocksGridDataRef& level);
  void SetupTray(const BlocksGridDataRef& level);
  void SetupInput(const BlocksGridDataRef& level);
  void SetupPlay(const BlocksGridDataRef& level);

  void ProcessHover();
  void MovePreview(const HoverInput& input);
  void EndHover(const HoverInput& input);
  /// The last valid cell, when it is near enough and the piece still fits there.
  std::optional<Vec2i> UsablePreviousCell() const;
  bool FitsAt(Vec2i cell) const;
  void PlacePiece(int id, Vec2i cell);
  void ProcessPickBack();

  void OnStateUpdated(StateUpdateEvent updateType) { _events.OnGridUpdated.Raise(Describe(updateType)); }
  UpdatedData Describe(StateUpdateEvent updateType) const;

  Config _config;
  References _references;
  State _state;
  Events _events;
};

}  // namespace com::Vantrel
