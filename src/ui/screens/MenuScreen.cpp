/*
 * Answers the play button by going back two screens.
 */
#include "ui/screens/MenuScreen.h"

#include "core/FeedbackPlayer.h"
#include "engine/canvas/Button.h"
#include "ui/screens/ScreenManager.h"

namespace com::Vantrel {

void MenuScreen::OnEnable() { _references.playButton->onClick().Subscribe(*this, &MenuScreen::OnPlayClicked); }

void MenuScreen::OnDisable() {
  if (_references.playButton) _references.playButton->RemoveAllListeners();
}

void MenuScreen::OnPlayClicked() {
  PlayFeedback(FeedbackType::ButtonClick);
  // The first call pops this menu, the second the screen under it. With fewer than three screens
  // stacked, one of them throws.
  ScreenManager::Instance()->GoBack();
  ScreenManager::Instance()->GoBack();
}

}  // namespace com::Vantrel
