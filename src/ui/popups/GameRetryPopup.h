/*
 * Keeps the answer in `State` from the moment it is given until the popup has hidden, since the
 * hooks that record it and those that act on it run at different times. Button clicks and ad
 * rewards enter through the private handlers, which meet in `Choose`.
 */
#pragma once

#include <optional>

#include "level/LevelMessages.h"
#include "ui/popups/AnimatedPopupBase.h"

namespace com::Vantrel {

namespace Ads {
class RewardedAdButton;
}

class LabeledButton;

/// Offers, for a few seconds, to play on for coins or for a video. The answer is paid and published once it has hidden.
class GameRetryPopup final : public AnimatedPopupBase {
 public:
  struct Config {
    // Also the full length of the fill image; 0 leaves the offer open until it is answered.
    int reviveTime = 0;  ///< seconds
    int retryPrice = 0;  ///< coins
    BOOST_DESCRIBE_CLASS(Config, (), (reviveTime, retryPrice), (), ())
  };

  struct References {
    Handle<engine::Text> retryReasonText;
    Handle<LabeledButton> purchaseButton;
    Handle<Ads::RewardedAdButton> rewardedAdButton;
    Handle<engine::Image> timeLeftFill;
  };

  // Replaced as a whole at each show with data, so no answer carries over.
  struct State {
    float timeLeft = 0;
    // Empty until the player chooses. Setting it also stops the countdown.
    std::optional<ReviveFromRetryPopup> reviveFromRetryPopupRecord = {};
    // Tells a timeout apart from a hide that came from elsewhere, which publishes nothing.
    bool timerEndedFlag = false;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }
  PopupType popupType() const override { return PopupType::GameRetryPopup; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void BeforeShowAnimation(const IPopupData& data) override;
  void AfterShowAnimation() override;
  void AfterHideAnimation() override;

  engine::Routine CountDown();
  void OnPurchaseClicked();
  void OnRewarded(std::string_view placementName);
  void Choose(ReviveFromRetryPopup::ReviveType reviveType);

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
