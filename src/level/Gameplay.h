#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "analytics/GameplayAnalytics.h"
#include "core/bus/GlobalMessageSystem.h"
#include "level/GameplaySetupData.h"
#include "level/IGameplay.h"
#include "puzzle/BlockGridController.h"
#include "ui/hud/GameplayUIConfig.h"
#include "ui/popups/PausePopup.h"

namespace com::Vantrel {

class GameplayTracker;
class GameplayUIPresentation;

/// Turns the moves counter's outcomes into the end of a game, and restarts a level when the pause popup asks for it.
class Gameplay final : public Component, public IGameplay, public IMessageHandler<PausePopup::RetryMessage> {
 public:
  using SetupData = GameplaySetupData;

  struct Config {
    BlockGridController::Config blockGridConfig;
    GameplayUIConfig uiConfig;
  };

  struct References {
    Handle<BlockGridController> blockGridController;
    Handle<GameplayUIPresentation> gameplayUIPresentation;
    Handle<GameplayTracker> gameplayTracker;
  };

  struct State {
    SetupData setupData;  ///< of the level being played
    bool isUnplayable = false;
    std::optional<GameEndData> gameEndData;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }
  const Events& events() const override { return _events; }
  EGameplayType gameplayType() const override { return EGameplayType::Gameplay; }

  void SetConfig(Config config) { _config = std::move(config); }
  /// For a level that someone else has loaded, so that a restart finds it.
  void SetSetupData(SetupData setupData) { _state.setupData = std::move(setupData); }
  void SetUnplayable() { _state.isUnplayable = true; }

  /// Sets the level up where the board stands, with its HUD and its tracker. Throws unless given a `SetupData`.
  void StartGame(const ISetupData& data) override;
  void ReviveGame(const ReviveDataRef& data) override { _events.OnRevived.Raise(data); }
  void DisposeGame() override { _events.OnDisposed.Raise(); }
  void HandleMessage(const PausePopup::RetryMessage& message) override;

  /// This gameplay has no unlocks of its own.
  std::vector<FeatureUnlockDataRef> GetSortedFeatureUnlockDataList() const { return {}; }
  FeatureUnlockDataRef TryGetNextFeatureUnlock() const override;
  FeatureUnlockDataRef TryGetPreviousFeatureUnlock() const override;

 private:
  void OnCreate() override;
  void OnEnable() override { Bus().RegisterHandler<PausePopup::RetryMessage>(*this); }
  void OnDisable() override { Bus().UnregisterHandler<PausePopup::RetryMessage>(*this); }

  BlockGridController& board() const { return *_references.blockGridController; }
  GameplayUIPresentation& hud() const { return *_references.gameplayUIPresentation; }
  GameplayTracker& tracker() const { return *_references.gameplayTracker; }

  void PrepareParts();
  void SetupBoard();
  void SetupTracker();
  void SetupAnalytics();
  void SetupHud();

  void OnGridFull() { GameEnded({EGameEndReason::PlacedAllBoxes, 1}); }
  void OnMovesOver() { GameEnded({EGameEndReason::MovesOver, 1}); }
  void GameEnded(GameEndData data);

  Config _config;
  References _references;
  State _state;
  Events _events;
  std::unique_ptr<GameplayAnalytics> _analytics;
};

}  // namespace com::Vantrel
