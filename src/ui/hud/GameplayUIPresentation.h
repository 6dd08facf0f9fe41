/*
 * Plugs the HUD into the level's component interfaces, with one `IGameplayComponentSet` base for
 * each kind of dependency. Dependencies and setup data are collected in `_state`, and `Setup`
 * consumes them. `Reset` replaces that state as a whole, so everything has to be supplied again
 * before the next `Setup`, while the scene handles in `_references` stay.
 */
#pragma once

#include <memory>

#include "core/Engine.h"
#include "level/GameplaySetupData.h"
#include "level/IGameplayComponent.h"
#include "puzzle/model/Identity.h"
#include "ui/hud/GameplayUIConfig.h"

namespace com::Vantrel {

class BlockGridController;
class ImageColorOscillator;
class IUnlockTileData;
class PowerupController;
class PowerupDisplayContainer;
class PowerupFTUE;
class PowerupUIContainer;
class RectTransformAnimator;
class TimerDisplay;

// Empty, because the interface template asks for a type although the HUD reports nothing.
struct GameplayUIUpdatedData {};

/// Sets a level's name, builds the power-up bar, and announces a tile or power-up the first time it unlocks.
/// A step whose dependency was not given is left out.
class GameplayUIPresentation final
    : public Component,
      public IConfigurableGameplayComponent<GameplayUIConfig, GameplayUISetupData, GameplayUIUpdatedData>,
      public IGameplayComponentSet<BlockGridController&>,
      public IGameplayComponentSet<const GameplaySetupData&>,
      public IGameplayComponentSet<PowerupController&>,
      public IGameplayComponentSet<PowerupFTUE&> {
 public:
  using Config = GameplayUIConfig;
  using SetupData = GameplayUISetupData;
  using UpdatedData = GameplayUIUpdatedData;

  // Handles to the scene objects the HUD drives. `Setup` and `Reset` use theirs without a null
  // test, so those have to be assigned beforehand.
  struct References {
    Handle<TimerDisplay> timerText;
    Handle<RectTransformAnimator> timerTextAnimator;
    Handle<ImageColorOscillator> timerBgColorOscillator;
    Handle<engine::Text> levelNameText;
    Handle<PowerupUIContainer> powerupUIContainer;
    Handle<PowerupDisplayContainer> powerupDisplayContainer;
  };

  // What a level has supplied so far. A handle is empty until its `SetDependency` has been called,
  // and again after `Reset`.
  struct State {
    Handle<BlockGridController> blockGridController;
    GameplaySetupData gameplaySetupData;
    Handle<PowerupController> powerupController;
    Handle<PowerupFTUE> powerupFTUE;
    SetupData setupData;
  };

  References& references() { return _references; }
  const State& state() const { return _state; }

  // The configuration is accepted for the interface's sake and not kept.
  void SetConfig(const Config&) override {}
  /// Forgets the dependencies and the setup data.
  void Reset() override;
  // Takes a copy, so the caller's object need not outlive the call.
  void SetSetupData(const SetupData& setupData) override { _state.setupData = setupData; }
  void SetDependency(BlockGridController& blockGridController) override;
  void SetDependency(const GameplaySetupData& gameplaySetupData) override;
  void SetDependency(PowerupController& powerupController) override;
  void SetDependency(PowerupFTUE& powerupFTUE) override;
  void Setup() override;
  /// Throws: the HUD has nothing to report.
  UpdatedData currentData() const override;

  void Refresh();
  void OnPauseButtonClicked();

 private:
  void BuildPowerupBar();
  void AnnounceUnlockedTile();
  // Needs a `blockGridController`; null means that the board does not know the tile.
  std::shared_ptr<const IUnlockTileData> DescribeTile(const IdentityRef& tile) const;
  void AnnounceUnlockedPowerup();

  References _references;
  State _state;
};

}  // namespace com::Vantrel
