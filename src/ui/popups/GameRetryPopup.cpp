#include "ui/popups/GameRetryPopup.h"

#include "ads/Placements.h"
#include "ads/RewardedVideoManager.h"
#include "analytics/AmplitudeManager.h"
#include "analytics/events/ResourceEvent.h"
#include "core/CustomDebug.h"
#include "core/FeedbackPlayer.h"
#include "core/bus/GlobalMessageSystem.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/system/Time.h"
#include "level/resources/ResourceManager.h"
#include "ui/popups/PopupData.h"
#include "ui/widgets/LabeledButton.h"
#include "ui/widgets/Showing.h"

namespace com::Vantrel {
namespace {

using ReviveType = ReviveFromRetryPopup::ReviveType;

int Coins() { return ResourceManager::Instance()->GetResourceAmount(ResourceType::Coins); }

}  // namespace

void GameRetryPopup::OnEnable() {
  _references.purchaseButton->button().onClick().Subscribe(*this, &GameRetryPopup::OnPurchaseClicked);
  RewardedVideoManager::Instance()->OnRewarded().Subscribe(*this, &GameRetryPopup::OnRewarded);
}

void GameRetryPopup::OnUpdate() {
  if (!IsIdle() || _state.timeLeft <= 0) return;
  _state.timeLeft -= engine::Time::Delta();
  _references.timeLeftFill->fillAmount = engine::Clamp01(_state.timeLeft / static_cast<float>(_config.reviveTime));
  if (_state.timeLeft > 0) return;
  _state.timerEndedFlag = true;
  Hide();
}

void GameRetryPopup::OnDisable() {
  _references.purchaseButton->button().RemoveAllListeners();
  if (const auto videos = RewardedVideoManager::Instance()) videos->OnRewarded().Unsubscribe(*this);
}

void GameRetryPopup::BeforeShowAnimation(const IPopupData& data) {
  _state = {.timeLeft = static_cast<float>(_config.reviveTime)};
  _references.purchaseButton->SetLabelText(CoinPriceText(_config.retryPrice));
  const EGameEndReason reason = dynamic_cast<const GameRetryPopupData&>(data).retryReason.reason;
  _references.retryReasonText->SetText(reason == EGameEndReason::MovesOver ? "Out Of Moves!" : "Out of Space!");
}

void GameRetryPopup::AfterShowAnimation() {
  if (_state.reviveFromRetryPopupRecord) Hide();  // chosen while the popup could not hide yet
}

void GameRetryPopup::AfterHideAnimation() {
  if (const auto& choice = _state.reviveFromRetryPopupRecord) {
    if (choice->reviveType == ReviveType::purchased) PayForRevive();
    Bus().Publish(*choice);
  } else if (_state.timerEndedFlag) {
    Bus().Publish(ReviveNotPurchased());
  }
}

void GameRetryPopup::OnPurchaseClicked() {
  PlayFeedback(FeedbackType::ButtonClick);
  if (_state.reviveFromRetryPopupRecord || Coins() < _config.retryPrice) return;
  CustomDebug::Log("Revive purchased");
  Choose(ReviveType::purchased);
}

void GameRetryPopup::OnRewarded(std::string_view placementName) {
  CustomDebug::Log(fmt::format("{} rewardedplacementName{}", PLACEMENTS::REVIVE, placementName));
  if (placementName == PLACEMENTS::REVIVE) Choose(ReviveType::fromAd);
}

void GameRetryPopup::Choose(ReviveType reviveType) {
  _state.reviveFromRetryPopupRecord.emplace(reviveType);
  Hide();
}

void GameRetryPopup::PayForRevive() const {
  LogAnalytics(ResourceEvent({.resource_id = engine::EnumName(ResourceType::Coins),
                              .amount = _config.retryPrice,
                              .reason = "Revive",
                              .current_balance = Coins(),
                              .action = ResourceEvent::Action::spend}));
  ResourceManager::Instance()->SpendResources(ResourceType::Coins, _config.retryPrice);
}

}  // namespace com::Vantrel
