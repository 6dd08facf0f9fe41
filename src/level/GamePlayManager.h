#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "level/IGameplay.h"

namespace com::Vantrel {

class BlockGridPlayer;
class LevelMovesCounter;
struct AllGridLevelsData;
struct BlocksGridData;

/// The owner of play: it holds the levels, starts the gameplay on its own object, and passes on how a game ended.
class GamePlayManager final : public Singleton<GamePlayManager> {
 public:
  using Levels = std::vector<std::shared_ptr<const BlocksGridData>>;

  struct GameplayData {
    EGameplayType gameplayType = EGameplayType::Gameplay;
    Levels levels = {};  ///< one for each main level
  };

  struct Config {
    GameplayData gameplayData;
    Levels levels;  ///< the tutorial hand points at the first
    std::shared_ptr<const AllGridLevelsData> levelGroup;

    const GameplayData& GetGameplayFromType(EGameplayType) const { return gameplayData; }
  };

  struct References {
    Handle<BlockGridPlayer> blockGridPlayer;
    Handle<LevelMovesCounter> levelMovesCounter;
  };

  struct Events {
    Event<const GameEndData&> OnEnded;
    Event<> OnStarted;
  };

  /// Closes every input to the board, from the move that ends a level until the next set-up or revive.
  bool isGameOver = false;

  Config& config() { return _config; }
  References& references() { return _references; }
  const Events& events() const { return _events; }
  const AllGridLevelsData& catalogue() const { return *_config.levelGroup; }
  EGameplayType eGameplayType() const { return _state.eGameplayType; }
  Handle<IGameplay> currentGameplay() const { return _state.currentGame; }

  /// Plays from the saved position.
  void StartGame(EGameplayType type);
  /// Lets the player go on with ten more moves.
  void ReviveGame(const ReviveDataRef& reviveData);

  /// The manager keeps no schedule of its own: boxes unlock by that of `SpecialBlocksGridController`.
  FeatureUnlockDataRef TryGetNextFeatureUnlock() const { return std::make_shared<EmptyFeatureUnlockData>(); }
  FeatureUnlockDataRef TryGetPreviousFeatureUnlock() const { return std::make_shared<EmptyFeatureUnlockData>(); }

 private:
  struct State {
    Handle<IGameplay> currentGame;
    EGameplayType eGameplayType = EGameplayType::Default;
  };

  void OnCreate() override { ClaimInstance(); }
  void OnDestroy() override;

  void Follow(IGameplay& gameplay);
  void OnEnded(const GameEndData& data) { _events.OnEnded.Raise(data); }
  void OnGameDisposed() { object().SetActive(false); }

  Config _config;
  References _references;
  State _state;
  Events _events;
};

}  // namespace com::Vantrel
