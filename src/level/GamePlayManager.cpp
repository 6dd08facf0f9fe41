/*
 * Starts play by switching on the gameplay object and having the board player load the level, and
 * relays how the game ended through its own events. The gameplay is looked up and subscribed to
 * once, then kept for later starts. A revive adds moves before it reopens input.
 */
#include "level/GamePlayManager.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/events/LevelInPlayEvent.h"
#include "level/BlockGridPlayer.h"
#include "level/LevelMessages.h"
#include "level/LevelMovesCounter.h"

namespace com::Vantrel {
namespace {

constexpr int kReviveMoves = 10;

}  // namespace

void GamePlayManager::OnDestroy() {
  // The pause flag is global, so an instance that isn't the singleton leaves it alone.
  if (_instance.get() == this) PauseTracker::isPaused = false;
}

void GamePlayManager::StartGame(EGameplayType type) {
  _state.eGameplayType = type;
  LogAnalytics(LevelInPlayEvent({.step = LevelInPlayEvent::Step::Start}));
  object().SetActive(true);
  if (!_state.currentGame) Follow(object().Get<IGameplay>());
  _references.blockGridPlayer->ResetLevel();
  _events.OnStarted.Raise();
}

void GamePlayManager::Follow(IGameplay& gameplay) {
  _state.currentGame = gameplay;
  gameplay.events().OnEnded.Subscribe(*this, &GamePlayManager::OnEnded);
  gameplay.events().OnDisposed.Subscribe(*this, &GamePlayManager::OnGameDisposed);
}

void GamePlayManager::ReviveGame(const ReviveDataRef& reviveData) {
  if (_state.currentGame) _state.currentGame->ReviveGame(reviveData);
  _references.levelMovesCounter->AddMoves(kReviveMoves);
  isGameOver = false;
}

}  // namespace com::Vantrel
