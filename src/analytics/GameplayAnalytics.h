#pragma once

#include <optional>

#include "analytics/GameplayEventParams.h"
#include "level/GameplaySetupData.h"
#include "level/IGameplay.h"
#include "level/IGameplayComponent.h"
#include "puzzle/model/Identity.h"

namespace com::Vantrel {

class BlockGridController;
class PowerupController;

/// Follows one gameplay from level to level and logs each start, retry, end and revive with the gameplay block.
/// Its owner makes it once, and at every level start calls `Reset`, gives it the board, and calls `Setup`.
class GameplayAnalytics final : public engine::Tracked,
                                public IGameplayComponent,
                                public IGameplayComponentSet<BlockGridController&>,
                                public IGameplayComponentSet<const GameplaySetupData&>,
                                public IGameplayComponentSet<PowerupController&> {
 public:
  struct PREFS_KEYS {
    /// Formatted with the level's number, counted from 1.
    static constexpr std::string_view ATTEMPT_ID = "attempt_id_{0}";
  };

  /// What is kept of a level until the next one starts.
  struct AnalyticsEventState {
    std::shared_ptr<LevelOutOfPlayEvent> levelOutOfPlayEvent = std::make_shared<LevelOutOfPlayEvent>();
  };

  struct State {
    Handle<BlockGridController> blockGridController;
    GameplaySetupData gameplaySetupData;
    Handle<PowerupController> powerupController;
    AnalyticsEventState analyticsEventState;
  };

  GameplayAnalytics(IAnalyticsProvider& analyticsProvider, IGameplay& gameplay);

  void SetDependency(BlockGridController& blockGridController) override;
  void SetDependency(const GameplaySetupData& gameplaySetupData) override;
  void SetDependency(PowerupController& powerupController) override;

  /// A start that follows an end of the same level counts as a retry.
  void Setup() override;
  void Reset() override { Dispose(); }
  /// The whole preparation for a level, in its order.
  void StartLevel(BlockGridController& board, const GameplaySetupData& setupData);
  /// Ends and revives are still followed afterwards.
  void Dispose();

  /// Appends the gameplay block, then logs with publishing on.
  void LogEvent(const AnalyticsEventRef& gameplayEvent);

  void OnLevelInPlay();
  void OnLevelRestartFromPausePopup();
  void OnBulkBuyPowerup(const IdentityRef& identity);
  void OnPowerupActivated(const IdentityRef& identity);

  const State& state() const { return _state; }
  int level() const { return _state.gameplaySetupData.levelIndex + 1; }

 private:
  void OnGameEnded(const GameEndData& data);
  void OnGameRevived(const ReviveDataRef& reviveData);

  GameplayEventParams& eventParams();
  LevelOutOfPlayEvent& outOfPlay() const { return *_state.analyticsEventState.levelOutOfPlayEvent; }

  Handle<IAnalyticsProvider> _analyticsProvider;
  Handle<IGameplay> _gameplay;
  std::optional<GameplayEventParams> _eventParams;
  GameEndData _cachedGameEndData;
  State _state;
};

}  // namespace com::Vantrel
