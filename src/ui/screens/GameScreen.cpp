/*
 * Connects the game's end and the revive messages to the screen stack. The first opening starts
 * the game, and later ones only store their data unless a revive is waiting in
 * GameScreenData::reviveData. When the game ends, the reason is kept in _state, from which the
 * result screen's data is built. The same reason serves again if a revive is offered and not
 * purchased.
 */
#include "ui/screens/GameScreen.h"

#include "level/GamePlayManager.h"
#include "level/LevelPosition.h"
#include "ui/screens/ScreenData.h"
#include "ui/screens/ScreenManager.h"

namespace com::Vantrel {
namespace {

EReviveReason ReasonFor(ReviveFromRetryPopup::ReviveType type) {
  switch (type) {
    case ReviveFromRetryPopup::ReviveType::purchased: return EReviveReason::RevivePurchased;
    case ReviveFromRetryPopup::ReviveType::fromAd: return EReviveReason::ReviveFromAd_popup;
  }
  return EReviveReason::Invalid;
}

ScreenDataRef MakeResultData(const GameEndData& endData) {
  GamePlayManager& manager = *GamePlayManager::Instance();
  const int mainLevel = LevelPosition::Saved().mainLevel;
  // A win has already moved the saved position on to the next main level.
  const int played = endData.isWin() ? mainLevel - 1 : mainLevel;
  // With five levels the last index is 4. A win there has saved 5, so played is 4 and counts as
  // last; a loss there has saved 4 and gives the same. The signed size keeps an empty list from
  // wrapping round.
  const bool isLast = played >= std::ssize(manager.config().gameplayData.levels) - 1;

  auto data = std::make_shared<ResultScreenData>(endData);
  data->isLastLevel = isLast && manager.eGameplayType() == EGameplayType::Gameplay;
  data->isTutorial = manager.eGameplayType() == EGameplayType::Tutorial;
  data->current_level = mainLevel;
  return data;
}

}  // namespace

void GameScreen::OnEnable() {
  GamePlayManager::Instance()->events().OnEnded.Subscribe(*this, &GameScreen::OnGameEnded);
  Bus().RegisterHandler<ReviveFromRetryPopup>(*this);
  Bus().RegisterHandler<ReviveNotPurchased>(*this);
}

void GameScreen::OnDisable() {
  // The manager may already be gone when the screen is disabled, for example at shutdown.
  if (const auto manager = GamePlayManager::Instance()) manager->events().OnEnded.Unsubscribe(*this);
  Bus().UnregisterHandler<ReviveFromRetryPopup>(*this);
  Bus().UnregisterHandler<ReviveNotPurchased>(*this);
}

// The pending revive is static and outlives this screen, so it is dropped here lest a later game
// screen consume it.
void GameScreen::OnDestroy() { GameScreenData::reviveData = nullptr; }

void GameScreen::OpenScreen(ScreenDataRef data) {
  // Emptying the slot while reading it makes each revive count once. The early return keeps the
  // stored screen data as it was.
  if (const ReviveDataRef revive = std::exchange(GameScreenData::reviveData, nullptr)) {
    return GamePlayManager::Instance()->ReviveGame(revive);
  }
  _state.gameEndReason = {};
  _screenData = std::move(data);
  // The exchange yields false on the first opening only. Coming back from a screen above ends
  // here, without a second StartGame.
  if (std::exchange(_state.isOpenedForTheFirstTime, true)) return;
  GamePlayManager::Instance()->StartGame(EGameplayType::Gameplay);
}

void GameScreen::OnGameEnded(const GameEndData& data) {
  // Stored before win() is called, which reads it from the state.
  _state.gameEndReason = data;
  win();
}

void GameScreen::win() const { ScreenManager::Instance()->OpenScreen(MakeResultData(_state.gameEndReason)); }

void GameScreen::HandleMessage(const ReviveFromRetryPopup& message) {
  GamePlayManager::Instance()->ReviveGame(std::make_shared<GameplayReviveData>(ReasonFor(message.reviveType)));
}

void GameScreen::HandleMessage(const ReviveNotPurchased&) {
  // Only the end reason is passed on, so the level number stays 0. The result screen prints that
  // number for a win alone.
  ScreenManager::Instance()->OpenScreen(std::make_shared<ResultScreenData>(_state.gameEndReason));
}

}  // namespace com::Vantrel
