/*
 * Sets a level up where the board stands and turns the moves counter's two final outcomes into one
 * `OnEnded` event. `StartGame` stores the set-up data first, since the later steps and a restart
 * from the pause popup read it from state. The parts are then configured, reset and given data
 * before the board, tracker, analytics and HUD are set up in that order. The unlock lookups
 * compare a sorted list with the saved level.
 */
#include "level/Gameplay.h"

#include <stdexcept>

#include "analytics/AmplitudeManager.h"
#include "level/GamePlayManager.h"
#include "level/LevelMovesCounter.h"
#include "level/LevelPosition.h"
#include "level/tracking/GameplayTracker.h"
#include "powerups/PowerupController.h"
#include "powerups/tutorial/PowerupFTUE.h"
#include "ui/hud/GameplayUIPresentation.h"

namespace com::Vantrel {
namespace {

bool IsAhead(const FeatureUnlockDataRef& unlock) { return unlock->level() > LevelPosition::Saved().level; }

}  // namespace

void Gameplay::OnCreate() {
  // Clearing just a sub-level raises a different event and so doesn't end the game here.
  const LevelMovesCounter::Events& outcomes = board().references().levelMovesCounter->events();
  outcomes.OnFullLevelCleared.Subscribe(*this, &Gameplay::OnGridFull);
  outcomes.OnMovesOver.Subscribe(*this, &Gameplay::OnMovesOver);
}

void Gameplay::GameEnded(GameEndData data) {
  _state.gameEndData = data;
  _events.OnEnded.Raise(data);
}

void Gameplay::HandleMessage(const PausePopup::RetryMessage&) {
  // A board that has been won or lost is no longer being played, and what follows it is under way.
  if (!GamePlayManager::Instance()->isGameOver) StartGame(SetupData(_state.setupData));
}

void Gameplay::StartGame(const ISetupData& data) {
  const auto* setupData = dynamic_cast<const SetupData*>(&data);
  if (!setupData) throw std::invalid_argument("Invalid setup data type");
  _state.setupData = *setupData;

  PrepareParts();
  SetupBoard();
  SetupTracker();
  SetupAnalytics();
  SetupHud();
}

void Gameplay::PrepareParts() {
  board().SetConfig(_config.blockGridConfig);
  hud().SetConfig(_config.uiConfig);

  board().Reset();
  hud().Reset();
  tracker().Reset();

  // Data follows the resets so that a reset can't wipe what was just handed over.
  board().SetSetupData(_state.setupData.blockGridSetupData.levelData);
  hud().SetSetupData(_state.setupData.uiSetupData);
}

// The board's set-up leaves the tray empty and the power-ups locked, and no arrival follows to change that.
void Gameplay::SetupBoard() {
  board().Setup();
  board().SetConfig(_config.blockGridConfig);
  board().references().powerupController->SetAllPowerupUseableStatus(true);
}

void Gameplay::SetupTracker() {
  tracker().Setup();
  // The event below reports later changes, so the tracker is given the opening grid directly.
  tracker().OnBlockGridStateChanged(board().currentData());
  board().events().OnGridUpdated.Subscribe(tracker(), &GameplayTracker::OnBlockGridStateChanged);
}

void Gameplay::SetupAnalytics() {
  if (!_analytics) _analytics = std::make_unique<GameplayAnalytics>(*AmplitudeManager::Instance(), *this);
  _analytics->StartLevel(board(), _state.setupData);
}

void Gameplay::SetupHud() {
  hud().SetDependency(board());
  hud().SetDependency(_state.setupData);
  hud().SetDependency(*board().references().powerupController);
  hud().SetDependency(*board().references().powerupFTUE);
  hud().Setup();
}

FeatureUnlockDataRef Gameplay::TryGetNextFeatureUnlock() const {
  const auto unlocks = GetSortedFeatureUnlockDataList();
  const auto next = std::ranges::find_if(unlocks, IsAhead);
  return next == unlocks.end() ? std::make_shared<EmptyFeatureUnlockData>() : *next;
}

FeatureUnlockDataRef Gameplay::TryGetPreviousFeatureUnlock() const {
  const auto unlocks = GetSortedFeatureUnlockDataList();
  const auto next = std::ranges::find_if(unlocks, IsAhead);
  // With unlocks at 3, 5 and 8 and a saved level of 5, `next` is 8 and this returns 5. An empty
  // list, or one wholly ahead of the player, has nothing before `next`.
  return next == unlocks.begin() ? std::make_shared<EmptyFeatureUnlockData>() : *std::prev(next);
}

}  // namespace com::Vantrel
