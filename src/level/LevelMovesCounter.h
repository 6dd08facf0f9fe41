#pragma once

#include <functional>
#include <memory>

#include "core/Engine.h"
#include "engine/tween/Tween.h"

namespace com::Vantrel {

class BlocksGridGameStateObserver;
class FeatureUnlockPreviewWidget;
class SpecialBlocksGridController;
class SubLevelProgressionBarManager;
struct BlocksGridData;

/// Counts the moves of the sub-level being played and decides how it ends. A win moves the saved position on.
class LevelMovesCounter final : public Component {
 public:
  /// Play state, not tuning, and only this counter reads it: others change the moves through its calls.
  struct Config {
    int moves = 0;                    ///< those left
    bool isClearedFullLevel = false;  ///< from a win that finishes a main level to the end of its fly-out
    bool isPulsating = false;         ///< while the badge pulses, because few moves are left
  };

  struct References {
    Handle<engine::Text> movesText;
    Handle<FeatureUnlockPreviewWidget> featureUnlockPreviewWidget;
    Handle<SpecialBlocksGridController> specialBlocksGridController;
    Handle<Transform> controller;  ///< the board's container, which flies out
    Handle<SubLevelProgressionBarManager> progressionBarManager;
  };

  struct State {
    std::shared_ptr<const BlocksGridData> gridData;
    Handle<BlocksGridGameStateObserver> blocksGridGameStateObserver;
    int revivesUsed = 0;
    double levelStartTime = 0;
    int movesAtStart = 0;
    engine::Tween pulsateTween;
  };

  struct Events {
    Event<> OnWin;             ///< the result screen of a win has closed
    Event<> OnLose;            ///< the result screen of a loss has closed
    Event<> OnAllBoxesPlaced;  ///< the fly-out begins
    Event<> OnMovesOver;
    Event<> OnFullLevelCleared;  ///< the fly-out of a main level's last board has ended
    Event<> OnSubLevelCleared;   ///< any other fly-out has ended
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }
  const Events& events() const { return _events; }
  int GetMovesLeft() const { return _config.moves; }

  void Init();
  void SetDependancy(std::shared_ptr<const BlocksGridData> level, BlocksGridGameStateObserver& observer);
  /// Begins an attempt: the level's moves, and the game-over gate open.
  void SetData();

  /// A full board wins, even on the last move. Does nothing while the game is over.
  void ConsumeMove();
  void AddMoves(int count);

  void OnWin() { _events.OnWin.Raise(); }
  void OnLose() { _events.OnLose.Raise(); }

  void StartPulsating();
  void StopPulsating();
  /// Records the win of this sub-level and flies the board out.
  void UpdateLevel();
  void OnAllBoxesPlaced();

  /// Nothing calls it: the level loader sets the bar as it loads a board.
  void SetProgressBar();
  /// Nothing calls it: the board flies out upwards instead.
  void MoveTruck(float x, std::function<void()> onComplete);

 private:
  void OnCreate() override { Init(); }

  void SetMoves(int moves);
  void TakeMove();
  void Win();
  void Lose();
  void ShowSubLevelFinished(int subLevel, int subLevelCount);
  void EndFlyOut();
  void LogSessionSummary() const;

  Config _config;
  References _references;
  State _state;
  Events _events;
};

}  // namespace com::Vantrel
