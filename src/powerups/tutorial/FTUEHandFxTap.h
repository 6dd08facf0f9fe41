/*
 * Declares a hand that reacts to a pair of show and hide messages and is told apart from other
 * hands by its identity, which has to be set from outside.
 */
#pragma once

#include "core/bus/GlobalMessageSystem.h"
#include "powerups/tutorial/FTUEHandMessages.h"

namespace com::Vantrel {

class RectTransformAnimator;

/// The hand that taps on one power-up's button.
class FTUEHandFxTap final : public Component,
                            public IMessageHandler<FTUEHandFxTapShowMessage>,
                            public IMessageHandler<FTUEHandFxTapHideMessage> {
 public:
  struct References {
    Handle<engine::CanvasGroup> canvasGroup;
    Handle<RectTransformAnimator> handAnimator;
  };

  /// The power-up whose messages it heeds.
  IdentityRef identity;

  References& references() { return _references; }

  // Acts at once and without comparing identities, unlike the hide message.
  void Hide();

  void HandleMessage(const FTUEHandFxTapShowMessage& message) override;
  void HandleMessage(const FTUEHandFxTapHideMessage& message) override;

 private:
  // Registers both handlers; the matching removal is in OnDisable, so the two must stay in step.
  void OnEnable() override;
  void OnDisable() override;

  References _references;
};

}  // namespace com::Vantrel
