/*
 * Sets up the board for the saved level after a win, a cleared sub-level or a loss, and on direct
 * calls. A reset selects the level, prepares the board and slides it in, and the tray is filled
 * only on arrival. A level with a manhole slides to a waiting place instead, until a
 * `ResetLevelMessage` starts the drive. A retry leaves out the slide and fills the tray at once.
 * `_state.data` holds the level that the preparing steps read, so it must be set before them.
 */
#include "level/BlockGridPlayer.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/events/MatchRetryEvent.h"
#include "core/FeedbackPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "level/GamePlayManager.h"
#include "level/Gameplay.h"
#include "level/LevelMovesCounter.h"
#include "level/StoreKeys.h"
#include "level/progress/FeatureUnlockPreviewWidget.h"
#include "level/progress/SubLevelProgressionBarManager.h"
#include "level/unlocks/BoxUnlockData.h"
#include "mechanics/EarthQuake.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "mechanics/manholes/ManHoleLidDragManager.h"
#include "mechanics/trucks/TruckSetup.h"
#include "powerups/PowerupController.h"
#include "puzzle/model/AllGridLevelsData.h"
#include "ui/animation/ParallelRectTransformAnimator.h"
#include "ui/popups/PopupData.h"
#include "ui/popups/PopupSystem.h"

namespace com::Vantrel {
namespace {

using engine::Ease;

// Shared by the board's slide and the truck's feedback, so that both begin together.
constexpr float kSlideDelay = 0.9f;
constexpr float kDriveInSeconds = 1.5f;
constexpr float kDriveInOvershoot = 0.8f;
constexpr float kQuickSlideSeconds = 0.5f;
constexpr float kWaitingY = -1600;
constexpr float kWinExitX = -1000;
constexpr float kWinExitSeconds = 1;
constexpr float kLateSetupSeconds = 1;

const AllGridLevelsData& Catalogue() { return GamePlayManager::Instance()->catalogue(); }

std::string LevelName(int number) { return fmt::format("Level {}", number); }

GameplaySetupData DescribeLevel(LevelPosition position, BlocksGridDataRef board) {
  GameplaySetupData setupData;
  setupData.levelIndex = position.level;
  setupData.blockGridSetupData.levelData = std::move(board);
  // Saved main levels count from 0, shown names from 1.
  setupData.uiSetupData.levelName = LevelName(position.mainLevel + 1);
  return setupData;
}

std::string UnlockPopupKey(int level) { return fmt::format("is_popup_shown_for_UnlockedBox{}", level); }

bool WasUnlockPopupShown(int level) { return engine::Store().GetInt(UnlockPopupKey(level)) == 1; }

void ShowUnlockPopup(const IFeatureUnlockData& unlock, int level) {
  const auto box = std::make_shared<BoxUnlockData>(unlock.BoxProfile(), level);
  PopupSystem::Instance()->ShowPopup(std::make_shared<UnlockBoxPopupData>(box));
  engine::Store().SetInt(UnlockPopupKey(level), 1);
  engine::Store().Flush();  // or a kill would have it shown again
  PlayFeedback(FeedbackType::Unlock);
}

void LogNoUnlock(int number) { engine::Log("NOT ANY BOX IS GETTING UNLOCKED On LEVEL NUMBER {}", number); }

}  // namespace

void BlockGridPlayer::OnEnable() {
  const LevelMovesCounter::Events& outcomes = _references.levelMovesCounter->events();
  outcomes.OnWin.Subscribe(*this, &BlockGridPlayer::ResetLevel);
  // A win and a cleared sub-level take the same path, since `ResetLevel` goes by the saved
  // position alone.
  outcomes.OnSubLevelCleared.Subscribe(*this, &BlockGridPlayer::ResetLevel);
  outcomes.OnLose.Subscribe(*this, &BlockGridPlayer::RetryLevelFromLosePopup);
  Bus().RegisterHandler<ResetLevelMessage>(*this);
}

void BlockGridPlayer::OnDisable() {
  Bus().UnregisterHandler<ResetLevelMessage>(*this);
  // Tested after the message handler is released, so that this happens even without a counter.
  if (!_references.levelMovesCounter) return;
  const LevelMovesCounter::Events& outcomes = _references.levelMovesCounter->events();
  for (const Event<>* event : {&outcomes.OnWin, &outcomes.OnSubLevelCleared, &outcomes.OnLose}) {
    event->Unsubscribe(*this);
  }
}

void BlockGridPlayer::ResetLevel() {
  HideLids();
  const LevelPosition position = SelectSavedLevel();
  ShowPosition(position);
  // Only the first sub-level opens the bar, so going on within a main level does not replay the
  // animation.
  if (position.subLevel == 0 && _references.progressionBarManager) {
    _references.progressionBarManager->PlayOpenAnimation();
  }
  ShowUnlockProgress(position.level);

  PrepareBoard();
  AddLids();
  board().Setup();
  // Either way the tray stays unfilled for now: `DriveIn` fills it on arrival, and `WaitForLids`
  // leaves that to the drive that the message starts.
  _state.data->hasManHole ? WaitForLids() : DriveIn();

  SetUpEarthquake();
  _references.powerupController->SetAllPowerupUseableStatus(true);
  StartAnalytics();
}

// The board stays where it is, so the tray is filled and the animations run at once, with no
// arrival to wait for.
void BlockGridPlayer::RetryLevelFromLosePopup() {
  const LevelPosition position = SelectSavedLevel();
  ShowPosition(position);
  if (position.level > 0) preview().ShowSavedLevel();

  PrepareBoard();
  board().Setup();
  FillTray();
  SetUpEarthquake();
  PlayBoardInAnimations();
}

void BlockGridPlayer::RetryLevel() {
  // Once the game is over this does nothing; the loss event calls `RetryLevelFromLosePopup`
  // directly and so passes this test by.
  if (GamePlayManager::Instance()->isGameOver) return;
  RetryLevelFromLosePopup();
  const MatchRetryEvent retry({.how = MatchRetryEvent::How::pause_popup, .why = MatchRetryEvent::Why::manually});
  // Made by the first `ResetLevel`, so a retry before that is not logged.
  if (_analytics) _analytics->LogEvent(std::make_shared<MatchRetryEvent>(retry));
}

LevelPosition BlockGridPlayer::SelectSavedLevel() {
  LogNoUnlock(LevelPosition::Saved().mainLevel);
  const LevelPosition position = LevelPosition::RepairSaved(Catalogue());
  // `at` throws on an index out of range, so it gets the position that `RepairSaved` returns, not
  // the raw saved one.
  _state.data = Catalogue().levels.at(position.mainLevel).subLevels.at(position.subLevel);
  _references.gameplay->SetSetupData(DescribeLevel(position, _state.data));
  return position;
}

void BlockGridPlayer::ShowPosition(LevelPosition position) {
  SetLevelText(position.mainLevel + 1);
  _references.infoText->SetActive(position.isStart());
  if (position.isStart()) preview().Reset();

  if (const auto bars = _references.progressionBarManager) {
    const int subLevelCount = position.SubLevelCount(Catalogue());
    bars->SetActiveBar(subLevelCount);
    bars->SetData({position.subLevel, subLevelCount});
    bars->SetDataAtTheLevelStart({position.subLevel, subLevelCount});
  }
}

// Touches only the preview; the popup waits for `AnnounceUnlockedBox`, when the board has arrived.
// If a box is unlocked here and its popup was already shown, the preview is left as it is.
void BlockGridPlayer::ShowUnlockProgress(int level) {
  if (level == 0) return;
  if (!_references.specialBlocksGridController->IsAnyBoxUnlocked(level)) {
    preview().ShowSavedLevel();
  } else if (!WasUnlockPopupShown(level)) {
    preview().Reset();
  }
}

void BlockGridPlayer::SetLevelText(int number) { _references.levelIndextxt->SetText(LevelName(number)); }

void BlockGridPlayer::PrepareBoard() {
  board().Reset();
  board().SetSetupData(_state.data);
  // Read back after the new setup data is in place, so the order of these calls matters.
  board().SetConfigsBeforeTruckComes(board().config());
  _references.truckSetup->SetTruckForTheLevel(_state.data->size.x);
}

// Lids are switched off but stay in the list, to which `AddLids` appends, so this also goes over
// those of earlier levels. An entry may be empty, hence the test.
void BlockGridPlayer::HideLids() {
  for (const auto& lids : _state.manHoleLidDragManagers) {
    if (lids) lids->object().SetActive(false);
  }
}

void BlockGridPlayer::AddLids() {
  const BlocksGridData& level = *_state.data;
  if (!level.hasManHole || !level.manHoleLidDragManager) return;
  auto& lids = level.manHoleLidDragManager.Instantiate(*_references.manholeParent).Get<ManHoleLidDragManager>();
  lids.SetReferences(_references.bgCanvas);
  _state.manHoleLidDragManagers.emplace_back(lids);
}

void BlockGridPlayer::SetUpEarthquake() {
  if (const auto quake = _references.earthquakeManager) {
    // The manager serves one level after another, so a level without a quake has to reset it.
    _state.data->hasEarthquake ? quake->Initialize() : quake->ResetEarthquake();
  }
}

void BlockGridPlayer::StartAnalytics() {
  Gameplay& gameplay = *_references.gameplay;
  // Made on first use and then kept, so later levels report through the same object.
  if (!_analytics) _analytics = std::make_unique<GameplayAnalytics>(*AmplitudeManager::Instance(), gameplay);
  _analytics->StartLevel(board(), gameplay.state().setupData);
}

// Gives back the tween so that a caller can replace the linear ease or add a completion call, as
// `DriveIn` does with both.
engine::Tween BlockGridPlayer::SlideBoardTo(float y, float seconds) {
  return engine::Tweens::MoveAnchoredY(*_references.boardContainer, y, seconds)
      .SetDelay(kSlideDelay)
      .SetEase(Ease::Linear);
}

void BlockGridPlayer::WaitForLids() { SlideBoardTo(kWaitingY, kQuickSlideSeconds); }

void BlockGridPlayer::HandleMessage(const ResetLevelMessage& message) {
  engine::Log("Received ResetLevelMessage for level ID: {}", message_fields::Text(message.identity));
  ResetLevelAfterManHoleFilled();
}

void BlockGridPlayer::ResetLevelAfterManHoleFilled() { DriveIn(); }

void BlockGridPlayer::DriveIn() {
  engine::Tweens::DelayedCall(*this, kSlideDelay, [] { PlayFeedback(FeedbackType::TruckArrived); });
  _references.truckSetup->PlayArrivalEffects();
  // `OutBack` carries the board a little past 0 and back. The level is captured now, so the
  // arrival, 0.9 + 1.5 = 2.4 seconds later, announces the one saved when the drive began, even if
  // the saved position changes meanwhile.
  SlideBoardTo(0, kDriveInSeconds)
      .SetEase(Ease::OutBack, kDriveInOvershoot)
      .OnComplete(*this, [this, level = LevelPosition::Saved().level] { OnBoardArrived(level); });
}

// Runs as the completion call of the drive, so if that tween is killed, none of these steps
// happen.
void BlockGridPlayer::OnBoardArrived(int level) {
  FillTray();
  AnnounceUnlockedBox(level);
  _references.truckSetup->OnTruckReached();
  if (_references.progressionBarManager) _references.progressionBarManager->SetButtoninteractable(true);
  PlayBoardInAnimations();
}

// The board deals its pieces whenever it is given a configuration, even its own.
void BlockGridPlayer::FillTray() { board().SetConfig(board().config()); }

void BlockGridPlayer::PlayBoardInAnimations() { board().references().gameplayPresentationAnimators->Setup(); }

void BlockGridPlayer::AnnounceUnlockedBox(int level) {
  const FeatureUnlockDataRef unlock = _references.specialBlocksGridController->GetCurrentUnlockedBox(level);
  if (!unlock) return LogNoUnlock(level);
  // The stored flag limits the popup to one showing for each level, while the preview is reset
  // either way.
  if (!WasUnlockPopupShown(level)) ShowUnlockPopup(*unlock, level);
  preview().Reset();
}

// Plays the level already in `_state.data`, which must be set by then, without reading the saved
// position. The display shows level 1 with a single bar whatever that level is.
void BlockGridPlayer::ResetLevelTargetLevelDirectly() {
  HideLids();
  _references.infoText->SetActive(false);
  if (const auto bars = _references.progressionBarManager) {
    bars->SetActiveBar(1);
    bars->SetData({0, 1});
  }
  SetLevelText(1);

  PrepareBoard();
  AddLids();
  board().Setup();
  if (_state.data->hasManHole) {
    WaitForLids();
  } else {
    // Fills the tray 0.9 + 0.5 = 1.4 seconds from now, while the board's animations below start at
    // once.
    SlideBoardTo(0, kQuickSlideSeconds).OnComplete(*this, [this] { FillTray(); });
  }
  SetUpEarthquake();
  PlayBoardInAnimations();
}

// Only stores the position; the board changes when something next reads it, such as `ResetLevel`.
void BlockGridPlayer::OnUnlockButtonClick(int unlockLevel) {
  engine::Store().SetInt(CONSTANTS::PLAYER_PREFS::CURRENT_MAIN_LEVEL, unlockLevel);
  engine::Store().SetInt(CONSTANTS::PLAYER_PREFS::CURRENT_SUB_LEVEL, 0);
}

void BlockGridPlayer::OnLevelWin() {
  // Moves this object's own transform along x, whereas the slides move the board container along
  // y.
  engine::Tweens::MoveX(transform(), kWinExitX, kWinExitSeconds).SetEase(Ease::Linear);
}

// `level` is taken by value because the coroutine resumes after the caller has returned, when a
// reference to the caller's argument could dangle.
engine::Routine BlockGridPlayer::StartCoroutine(BlocksGridDataRef level) {
  co_await engine::Wait(kLateSetupSeconds);
  board().SetSetupData(level);
  FillTray();
  board().Setup();
}

}  // namespace com::Vantrel
