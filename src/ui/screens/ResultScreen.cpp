/*
 * Shows the outcome of a level, hands out its rewards and goes back to the game. Continue plays
 * the coin animation and pays on the way, while a rewarded video pays extra coins after a win or
 * prepares a revive after a loss. Both routes end in GoBack, which hides the screen first. The end
 * reason in _state steers all of this, so it is set before anything else is shown.
 */
#include "ui/screens/ResultScreen.h"

#include "ads/Placements.h"
#include "ads/RewardedVideoManager.h"
#include "core/CallOrder.h"
#include "core/FeedbackPlayer.h"
#include "engine/animation/AnimationStates.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/store/KeyValueStore.h"
#include "level/GamePlayManager.h"
#include "level/LevelMovesCounter.h"
#include "level/LevelPosition.h"
#include "level/progress/FeatureUnlockPreviewWidget.h"
#include "level/resources/LevelReward.h"
#include "ui/screens/ScreenData.h"
#include "ui/widgets/LabeledButton.h"

namespace com::Vantrel {
namespace {

constexpr float kPaymentProgress = 0.5f;
constexpr float kSecondsAfterPayment = 1;

}  // namespace

void ResultScreen::OnEnable() {
  for (const auto& button : _references.continueButton) {
    button->button().onClick().Subscribe(*this, &ResultScreen::OnContinueClicked);
  }
  RewardedVideoManager::Instance()->OnRewarded().Subscribe(*this, &ResultScreen::OnRewarded);
}

void ResultScreen::OnDisable() {
  for (const auto& button : _references.continueButton) {
    if (button) button->button().RemoveAllListeners();
  }
  if (const auto videos = RewardedVideoManager::Instance()) videos->OnRewarded().Unsubscribe(*this);
}

void ResultScreen::OnApplicationQuit() {
  // A quit cuts the deposit routine short, so the level's coins still owed are paid here.
  if (isVisible()) RewardtheUser();
}

int ResultScreen::QuitOrder() const { return quit_order::kResultScreen; }

void ResultScreen::BeforeShowAnimation(const IScreenData* data) {
  // Fresh state gives each showing its own grants. With data of another type the reason stays
  // Invalid, and nothing counts as a win.
  _state = {};
  if (const auto* result = dynamic_cast<const ResultScreenData*>(data)) ShowOutcome(*result);
}

void ResultScreen::ShowOutcome(const ResultScreenData& data) {
  // isWin() reads this field, so it has to be set before the lines below.
  _state.gameEndReason = data.gameEndData.reason;
  ShowEither(isWin(), _references.enableWin, _references.enableLose);
  if (isWin()) {
    _references.reasonText->SetText(fmt::format("level {} cleared!", data.current_level));
    _references.coinsText->SetText(fmt::format("+{}", ResultScreenData::coinsOnWin));
  }
  PlayFeedback(isWin() ? FeedbackType::Win : FeedbackType::Lose);
}

void ResultScreen::OnContinueClicked() {
  // IsIdle is tested first, so a press during an animation does not use up the grant and a later
  // press still works.
  if (!IsIdle() || !_state.grants.Take(Grants::Grant::CoinDeposit)) return;
  PlayFeedback(FeedbackType::ButtonClick);
  StartRoutine(DepositCoins());
  _references.winFooter->SetActive(false);
}

// Runs over several frames: it polls the animation until half of it has played, pays, waits one
// second and asks to go back.
engine::Routine ResultScreen::DepositCoins() {
  engine::AnimationStates& coins = *_references.coinDepositeAnimator;
  // The animator's object is switched off after each hide, so it must be active again before it
  // can play.
  coins.object().SetActive(true);
  coins.Play(kDepositState);
  while (coins.normalizedTime() < kPaymentProgress) co_await engine::NextFrame();
  RewardtheUser();
  co_await engine::Wait(kSecondsAfterPayment);
  GoBack();
}

void ResultScreen::RewardtheUser() {
  if (isWin()) PayOwedLevelReward();
}

void ResultScreen::OnRewarded(std::string_view placementName) {
  // The event also reports videos watched for other placements. They are turned away before Take,
  // so they cannot use up this screen's grant.
  if (placementName != PLACEMENTS::WIN && placementName != PLACEMENTS::REVIVE_RESULT_SCREEN) return;
  if (!_state.grants.Take(Grants::Grant::Video)) return;
  if (isWin()) {
    PayLevelReward(kCoinsForVideo, placementName);
  } else {
    // The game screen picks this up when GoBack opens it again, so it must be in place before that
    // call.
    GameScreenData::reviveData = std::make_shared<GameplayReviveData>(EReviveReason::ReviveFromAd_resultScreen);
  }
  engine::Log("Going back to gameplay screen from result screen");
  GoBack();
}

// A video started from the fading screen would be watched for nothing.
void ResultScreen::BeforeHideAnimation() { _references.canvasGroup->interactable = false; }

void ResultScreen::AfterHideAnimation() {
  // Undoes the lock set for the hide, or the next showing would ignore presses.
  _references.canvasGroup->interactable = true;
  _references.coinDepositeAnimator->object().SetActive(false);
  // This hook runs before the navigation, so the counter has dealt with the outcome by the time
  // the game screen opens again. Any other reason leaves the counter alone.
  if (_state.gameEndReason == EGameEndReason::PlacedAllBoxes) _references.levelMovesCounter->OnWin();
  if (_state.gameEndReason == EGameEndReason::MovesOver) _references.levelMovesCounter->OnLose();
}

void ResultScreen::UpdateLevel(const ResultScreenData& data) {
  if (!data.gameEndData.isWin()) return;
  LevelPosition position = LevelPosition::Saved();
  if (GamePlayManager::Instance()->eGameplayType() == EGameplayType::Gameplay) ++position.level;
  position.Store();
  engine::Store().Flush();
  _references.featureUnlockPreviewWidget->ShowSavedLevel();
}

void ResultScreen::ClearGameOver() { GamePlayManager::Instance()->isGameOver = false; }

}  // namespace com::Vantrel
