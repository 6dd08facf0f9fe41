/*
 * Collects one answer to the offer to play on: a purchase, a rewarded video or a timeout. Each of
 * them is only noted in `_state` and followed by a hide; `AfterHideAnimation` then takes the coins
 * and publishes the result. A hide is ignored while the popup is still showing, so
 * `AfterShowAnimation` repeats it for a choice made early. `BeforeShowAnimation` starts every show
 * with a fresh state.
 */
#include "ui/popups/GameRetryPopup.h"

#include "ads/Placements.h"
#include "ads/RewardedVideoManager.h"
#include "core/CustomDebug.h"
#include "core/FeedbackPlayer.h"
#include "core/bus/GlobalMessageSystem.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/system/Time.h"
#include "level/resources/Coins.h"
#include "ui/popups/PopupData.h"
#include "ui/widgets/LabeledButton.h"

namespace com::Vantrel {
namespace {

using ReviveType = ReviveFromRetryPopup::ReviveType;

}  // namespace

void GameRetryPopup::OnEnable() {
  _references.purchaseButton->button().onClick().Subscribe(*this, &GameRetryPopup::OnPurchaseClicked);
  RewardedVideoManager::Instance()->OnRewarded().Subscribe(*this, &GameRetryPopup::OnRewarded);
}

// Only the time in which the offer stands in full view counts, and a choice ends the count.
engine::Routine GameRetryPopup::CountDown() {
  while (!_state.reviveFromRetryPopupRecord) {
    co_await engine::NextFrame();
    // The choice is tested again because it may have been made during the wait for the frame.
    if (!IsIdle() || _state.reviveFromRetryPopupRecord) continue;
    _state.timeLeft -= engine::Time::Delta();
    // With a `reviveTime` of 5 and 2 seconds gone, `timeLeft` is 3 and the fill is 0.6. The clamp
    // covers the last frame, which can push `timeLeft` below 0.
    _references.timeLeftFill->fillAmount = engine::Clamp01(_state.timeLeft / static_cast<float>(_config.reviveTime));
    if (_state.timeLeft > 0) continue;
    _state.timerEndedFlag = true;
    Hide();
    co_return;
  }
}

void GameRetryPopup::OnDisable() {
  _references.purchaseButton->button().RemoveAllListeners();
  // The manager may be gone by now, so its handle is tested. It is shared, hence only this popup's
  // subscription is removed.
  if (const auto videos = RewardedVideoManager::Instance()) videos->OnRewarded().Unsubscribe(*this);
}

void GameRetryPopup::BeforeShowAnimation(const IPopupData& data) {
  _state = {.timeLeft = static_cast<float>(_config.reviveTime)};
  StopAllRoutines();
  // A `reviveTime` of 0 starts no countdown: the offer then has no time limit, and the division by
  // it is never reached.
  if (_state.timeLeft > 0) StartRoutine(CountDown());
  _references.purchaseButton->SetLabelText(fmt::format("<sprite name=\"coin\"> {}", _config.retryPrice));
  const EGameEndReason reason = dynamic_cast<const GameRetryPopupData&>(data).retryReason.reason;
  // Every reason other than `MovesOver` reads as a lack of space.
  _references.retryReasonText->SetText(reason == EGameEndReason::MovesOver ? "Out Of Moves!" : "Out of Space!");
}

void GameRetryPopup::AfterShowAnimation() {
  if (_state.reviveFromRetryPopupRecord) Hide();  // chosen while the popup could not hide yet
}

void GameRetryPopup::AfterHideAnimation() {
  // A choice takes precedence over the timer. If neither is set, nothing is published.
  if (const auto& choice = _state.reviveFromRetryPopupRecord) {
    if (choice->reviveType == ReviveType::purchased) SpendCoins(_config.retryPrice, "Revive");
    Bus().Publish(*choice);
  } else if (_state.timerEndedFlag) {
    Bus().Publish(ReviveNotPurchased());
  }
}

void GameRetryPopup::OnPurchaseClicked() {
  PlayFeedback(FeedbackType::ButtonClick);
  // A second click after a choice is ignored. The balance is tested here, but the coins are only
  // taken after the hide.
  if (_state.reviveFromRetryPopupRecord || CoinsHeld() < _config.retryPrice) return;
  CustomDebug::Log("Revive purchased");
  Choose(ReviveType::purchased);
}

void GameRetryPopup::OnRewarded(std::string_view placementName) {
  CustomDebug::Log(fmt::format("{} rewardedplacementName{}", PLACEMENTS::REVIVE, placementName));
  // The manager reports rewards for other placements too, and those must not revive the player.
  if (placementName == PLACEMENTS::REVIVE) Choose(ReviveType::fromAd);
}

void GameRetryPopup::Choose(ReviveType reviveType) {
  _state.reviveFromRetryPopupRecord.emplace(reviveType);
  Hide();
}

}  // namespace com::Vantrel
