/*
 * Declares the pause menu, whose only state is whether the player asked for a restart; that wish
 * waits there until the hide is over.
 */
#pragma once

#include "core/bus/GameMessage.h"
#include "ui/popups/AnimatedPopupBase.h"

namespace com::Vantrel {

/// Holds the game still while it shows, and offers the sound and haptics switches and a restart.
class PausePopup final : public AnimatedPopupBase {
 public:
  // Carries no data. It is published once the popup has hidden, after the message that ends the
  // pause.
  struct RetryMessage final : Message<RetryMessage> {};

  struct References {
    Handle<engine::Button> closeButton;
    Handle<engine::Button> debugButton;
    Handle<engine::Button> retryButton;
    Handle<engine::Toggle> soundToggle;
    Handle<engine::Toggle> hapticsToggle;
    Handle<engine::Text> playerIdText;
  };

  References& references() { return _references; }
  PopupType popupType() const override { return PopupType::PausePopup; }

 private:
  struct State {
    // Cleared before each show animation.
    bool shouldRetry = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void BeforeShowAnimation(const IPopupData& data) override;
  void AfterHideAnimation() override;

  void OnCloseClicked();
  void OnRetryClicked();
  void OnDebugClicked();

  References _references;
  State _state;
};

}  // namespace com::Vantrel
