/*
 * Connects the pause menu's buttons and switches, and brackets its time on screen with a pair of
 * `PauseToggledMessage`: true before the show animation, false after the hide. A retry is only
 * noted at the click and published after the hide. The switches write straight to the
 * `FeedbackPlayer`, and are set from it at each show.
 */
#include "ui/popups/PausePopup.h"

#include "core/FeedbackPlayer.h"
#include "core/bus/GlobalMessageSystem.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Toggle.h"
#include "level/LevelMessages.h"
#include "level/tracking/GameplayTrackerPresentation.h"

namespace com::Vantrel {
namespace {

void OnSoundChanged(bool on) { FeedbackPlayer::Instance()->soundEnabled = on; }
void OnHapticsChanged(bool on) { FeedbackPlayer::Instance()->hapticsEnabled = on; }

}  // namespace

void PausePopup::OnEnable() {
  _references.closeButton->onClick().Subscribe(*this, &PausePopup::OnCloseClicked);
  _references.debugButton->onClick().Subscribe(*this, &PausePopup::OnDebugClicked);
  _references.retryButton->onClick().Subscribe(*this, &PausePopup::OnRetryClicked);
  _references.soundToggle->onValueChanged().Subscribe(*this, OnSoundChanged);
  _references.hapticsToggle->onValueChanged().Subscribe(*this, OnHapticsChanged);
}

void PausePopup::OnDisable() {
  _references.closeButton->RemoveAllListeners();
  _references.debugButton->RemoveAllListeners();
  _references.retryButton->RemoveAllListeners();
  _references.soundToggle->RemoveAllListeners();
  _references.hapticsToggle->RemoveAllListeners();
}

void PausePopup::BeforeShowAnimation(const IPopupData&) {
  // Drops a retry noted in an earlier show, which would otherwise restart the level on a plain
  // close.
  _state = {};
  _references.soundToggle->SetOn(FeedbackPlayer::Instance()->soundEnabled);
  _references.hapticsToggle->SetOn(FeedbackPlayer::Instance()->hapticsEnabled);
  Bus().Publish(PauseToggledMessage(true));
}

void PausePopup::AfterHideAnimation() {
  Bus().Publish(PauseToggledMessage(false));
  // The pause is lifted first, so listeners to the retry find the game already resumed.
  if (_state.shouldRetry) Bus().Publish(RetryMessage());
}

void PausePopup::OnCloseClicked() {
  PlayFeedback(FeedbackType::ButtonClick);
  Hide();
}

void PausePopup::OnRetryClicked() {
  PlayFeedback(FeedbackType::ButtonClick);
  if (!IsIdle()) return;  // the hide would be dropped, and a later Close would then restart the level
  // Has to be set before `Hide`, whose completion reads it.
  _state.shouldRetry = true;
  Hide();
}

void PausePopup::OnDebugClicked() {
  PlayFeedback(FeedbackType::ButtonClick);
  // Opens the tracker without hiding this popup, so no end of the pause is published here.
  GameplayTrackerPresentation::Open();
}

}  // namespace com::Vantrel
