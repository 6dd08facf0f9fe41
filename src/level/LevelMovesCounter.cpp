/*
 * Keeps the move count of the board in play and decides when that board is won or lost.
 * `SetDependancy` must come before `SetData`, which reads the level's moves, reopens input and
 * counts an attempt. After that each `ConsumeMove` takes one move and ends in `Win`, `Lose` or
 * further play. A win saves the next position at once, flies the board out, and raises the cleared
 * event when the flight completes; a loss raises `OnMovesOver` straight away. `isGameOver` on the
 * game manager is the shared flag that stops further moves.
 */
#include "level/LevelMovesCounter.h"

#include <limits>

#include "analytics/AmplitudeManager.h"
#include "analytics/MainMission.h"
#include "analytics/events/LevelInPlayEvent.h"
#include "analytics/events/LevelSessionTrackerEvent.h"
#include "analytics/events/MatchRetryEvent.h"
#include "analytics/events/PowerUpUsedEvent.h"
#include "engine/canvas/Text.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/Time.h"
#include "engine/tween/Tweens.h"
#include "level/GamePlayManager.h"
#include "level/LevelPosition.h"
#include "level/StoreKeys.h"
#include "level/progress/FeatureUnlockPreviewWidget.h"
#include "level/progress/SubLevelProgressionBarManager.h"
#include "level/resources/LevelReward.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "puzzle/BlocksGridGameStateObserver.h"
#include "puzzle/model/AllGridLevelsData.h"

namespace com::Vantrel {
namespace {

using namespace CONSTANTS::PLAYER_PREFS;
using engine::Ease;
using Step = LevelInPlayEvent::Step;

constexpr int kFewMoves = 5;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.5f;

constexpr float kFlyOutY = 2000;
constexpr float kFlyOutDelay = 0.2f;
constexpr float kFlyOutSeconds = 2;
constexpr float kFlyOutOvershoot = 0.8f;
constexpr float kBelowTheScreenY = -2000;
constexpr float kTruckMoveSeconds = 1;

int CurrentAttempt() { return engine::Store().GetInt(CURRENT_ATTEMPT, 1); }

// Counts tries in a row at one saved level: with "7" stored and attempt 2, another try at level 7
// gives 3, while level 8 starts again at 1.
void CountAttempt() {
  engine::KeyValueStore& store = engine::Store();
  const std::string levelId = std::to_string(LevelPosition::Saved().level);
  const bool isSameLevel = store.GetString(LAST_LEVEL_ID, "-1") == levelId;
  // Capping at one below the largest int keeps the addition below from overflowing.
  const int earlierAttempts = isSameLevel ? std::min(CurrentAttempt(), std::numeric_limits<int>::max() - 1) : 0;
  store.SetInt(CURRENT_ATTEMPT, earlierAttempts + 1);
  store.SetString(LAST_LEVEL_ID, levelId);
  store.Flush();
}

// Unlike `MainMission::Current()`, this sends the first board as level 0: see there why the two differ.
void LogExtraMoves() {
  const MainMission mission{.level = engine::Store().GetInt(CURRENT_LEVEL, 1), .attempt = CurrentAttempt()};
  LogAnalytics(PowerUpUsedEvent(PowerUpUsedEvent::OneUse("extra_moves", mission)));
}

}  // namespace

void LevelMovesCounter::Init() {
  _config.moves = 0;
  _config.isClearedFullLevel = false;
  _state.levelStartTime = engine::Time::NowForTheRecord();
}

void LevelMovesCounter::SetDependancy(std::shared_ptr<const BlocksGridData> level,
                                      BlocksGridGameStateObserver& observer) {
  _state.gridData = std::move(level);
  _state.blocksGridGameStateObserver = observer;
}

void LevelMovesCounter::SetData() {
  SetMoves(_state.gridData->movesInLevel);
  _state.movesAtStart = _config.moves;
  GamePlayManager::Instance()->isGameOver = false;
  _config.isPulsating = false;
  StopPulsating();
  CountAttempt();
}

void LevelMovesCounter::SetMoves(int moves) {
  _config.moves = moves;
  _references.movesText->SetText(std::to_string(moves));
}

void LevelMovesCounter::ConsumeMove() {
  if (GamePlayManager::Instance()->isGameOver) return;  // a flight can land after the level has ended
  engine::Log("MOVE CONSUMED");
  const bool boardIsFull = _state.blocksGridGameStateObserver->config().isGridFull;
  TakeMove();
  // A full board is tested before the count, so filling it with the last move wins even though
  // zero moves remain.
  if (boardIsFull) {
    Win();
  } else if (_config.moves <= 0) {
    Lose();
  }
}

void LevelMovesCounter::TakeMove() {
  SetMoves(_config.moves - 1);
  // Going from 6 to 5 starts the pulse; at 4 the flag is already set, so the running tween is left
  // alone.
  if (_config.moves > kFewMoves || _config.isPulsating) return;
  _config.isPulsating = true;
  StartPulsating();
}

void LevelMovesCounter::AddMoves(int count) {
  SetMoves(_config.moves + count);
  // After a loss the flag is still set, since `StopPulsating` touches only the tween and the
  // scale. So going from 0 to 10 moves passes five, clears the flag and counts one revive.
  if (_config.moves > kFewMoves && _config.isPulsating) {
    StopPulsating();
    _config.isPulsating = false;
    ++_state.revivesUsed;
  }
  LogExtraMoves();
}

void LevelMovesCounter::StartPulsating() {
  _state.pulsateTween.Kill();
  _state.pulsateTween = engine::Tweens::Scale(_references.movesText->transform(), Vec3(kPulseScale), kPulseSeconds)
                            .SetLoops(engine::kForever, engine::LoopMode::Yoyo)
                            .SetEase(Ease::InOutSine)
                            .SetId("MovesPulsate");
}

void LevelMovesCounter::StopPulsating() {
  _state.pulsateTween.Kill();
  // Killing the tween may stop it anywhere between normal size and 1.5, so the scale is put back
  // by hand.
  _references.movesText->transform().SetLocalScale(Vec3(1));
}

void LevelMovesCounter::Win() {
  GamePlayManager::Instance()->isGameOver = true;
  UpdateLevel();
}

void LevelMovesCounter::Lose() {
  StopPulsating();
  LogAnalytics(MatchRetryEvent({.how = MatchRetryEvent::How::pause_popup, .why = MatchRetryEvent::Why::manually}));
  GamePlayManager::Instance()->isGameOver = true;
  _events.OnMovesOver.Raise();
}

void LevelMovesCounter::UpdateLevel() {
  const AllGridLevelsData& catalogue = GamePlayManager::Instance()->catalogue();
  // Read before `next.Store()` below, while the saved position is still that of the board just
  // won.
  const LevelPosition won = LevelPosition::Playable(catalogue);
  const LevelPosition next = won.Next(catalogue);
  // A change of main level means this board was the last of its level. The flag lasts until
  // `EndFlyOut`, which picks the event by it.
  _config.isClearedFullLevel = next.mainLevel != won.mainLevel;

  ShowSubLevelFinished(won.subLevel, won.SubLevelCount(catalogue));
  LogAnalytics(LevelInPlayEvent({.step = Step::LinesCleared, .stepIndex = won.subLevel + 1}));
  if (!_config.isClearedFullLevel) LogAnalytics(LevelInPlayEvent({.step = Step::Completed}));

  next.Store();
  if (_config.isClearedFullLevel) OweLevelReward();
  // The new position is written out before the flight starts, so closing the game during the
  // animation doesn't lose the win.
  engine::Store().Flush();
  _references.featureUnlockPreviewWidget->ShowSavedLevel();
  OnAllBoxesPlaced();
  LogSessionSummary();
}

// Sub-levels count from 0: finishing 1 of 3 plays the star for {1, 3} and then sets the bar to {2,
// 3}. Without a bar it does nothing.
void LevelMovesCounter::ShowSubLevelFinished(int subLevel, int subLevelCount) {
  const auto bars = _references.progressionBarManager;
  if (!bars) return;
  bars->PlayStarAnim({subLevel, subLevelCount});
  bars->SetButtoninteractable(false);
  bars->SetData({subLevel + 1, subLevelCount});
}

void LevelMovesCounter::LogSessionSummary() const {
  const auto seconds = static_cast<float>(engine::Time::NowForTheRecord() - _state.levelStartTime);
  LogAnalytics(LevelSessionTrackerEvent(std::to_string(LevelPosition::Saved().level),
                                        _state.movesAtStart - _config.moves, _state.revivesUsed, seconds,
                                        _config.isClearedFullLevel, CurrentAttempt()));
}

void LevelMovesCounter::OnAllBoxesPlaced() {
  _events.OnAllBoxesPlaced.Raise();
  engine::Tweens::MoveAnchoredY(*_references.controller, kFlyOutY, kFlyOutSeconds)
      .SetDelay(kFlyOutDelay)
      .SetEase(Ease::InBack, kFlyOutOvershoot)
      .OnComplete(*this, [this] { EndFlyOut(); });
}

void LevelMovesCounter::EndFlyOut() {
  engine::Tweens::KillAll();
  StopPulsating();
  // The board is put below the screen before listeners hear of the win, so whatever they start
  // finds it there.
  _references.controller->SetPosition({_references.controller->position().x, kBelowTheScreenY, 0});
  _references.specialBlocksGridController->ResetOnLevelClear();

  if (_config.isClearedFullLevel) {
    _events.OnFullLevelCleared.Raise();
    if (_references.progressionBarManager) _references.progressionBarManager->SetToDefaults();
  } else {
    _events.OnSubLevelCleared.Raise();
  }
  _config.isClearedFullLevel = false;
}

void LevelMovesCounter::SetProgressBar() {
  if (!_references.progressionBarManager) return;
  const AllGridLevelsData& catalogue = GamePlayManager::Instance()->catalogue();
  const LevelPosition position = LevelPosition::Playable(catalogue);
  _references.progressionBarManager->SetData({position.subLevel, position.SubLevelCount(catalogue)});
}

void LevelMovesCounter::MoveTruck(float x, std::function<void()> onComplete) {
  engine::Tween move = engine::Tweens::MoveX(*_references.controller, x, kTruckMoveSeconds).SetEase(Ease::Linear);
  // An empty `std::function` would throw when called, so it is never attached.
  if (onComplete) move.OnComplete(*this, std::move(onComplete));
}

}  // namespace com::Vantrel
