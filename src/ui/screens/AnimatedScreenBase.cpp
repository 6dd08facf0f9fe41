/*
 * Runs a screen's show and hide around the hooks of its derived class, and holds back navigation
 * until the hide has ended. A request is kept in _navigation and carried out by
 * OnHideAnimationComplete, which hands it to ScreenManager. An Invalid target means going back,
 * any other opens the pending data. ForceGoBack takes the same steps without waiting for an
 * animation.
 */
#include "ui/screens/AnimatedScreenBase.h"

#include "core/CustomDebug.h"
#include "ui/screens/ScreenData.h"
#include "ui/screens/ScreenManager.h"

namespace com::Vantrel {

void AnimatedScreenBase::OpenScreen(ScreenDataRef data) {
  _screenData = std::move(data);
  // A request left over from an earlier showing would make OnShowAnimationComplete hide the screen
  // as soon as it had appeared.
  _navigation = {};
  BeginShow();
  BeforeShowAnimation(_screenData.get());
  PlayShow();
}

void AnimatedScreenBase::OnShowAnimationComplete() {
  AnimatedView::OnShowAnimationComplete();
  // A request made during the show had to wait, so its hide starts here.
  if (_navigation.isNavigatingAway) PlayHide();
}

void AnimatedScreenBase::NavigateToScreen(ScreenDataRef data) {
  if (!data) return CustomDebug::LogError("NavigateToScreen: screenData cannot be null");
  RequestNavigation(data->screenID(), data);
}

void AnimatedScreenBase::RequestNavigation(ScreenID target, ScreenDataRef data) {
  if (!isVisible()) return;
  _navigation = {true, target, std::move(data)};
  PlayHide();
}

// The screen counts as hiding throughout, so the manager's `CloseScreen` does nothing and still finds its data.
void AnimatedScreenBase::OnHideAnimationComplete() {
  // The hook runs first, while the screen data is still held and before another screen is opened.
  AfterHideAnimation();
  if (_navigation.isNavigatingAway) ExecuteNavigation();
  MarkHidden();
  Vanish();
}

void AnimatedScreenBase::ExecuteNavigation() {
  // The request is taken out before the manager is called, so it cannot be carried out a second
  // time.
  const Navigation navigation = std::exchange(_navigation, {});
  if (navigation.pendingNavigationTarget == ScreenID::Invalid) {
    ScreenManager::Instance()->GoBack();
  } else {
    ScreenManager::Instance()->OpenScreen(navigation.pendingNavigationData);
  }
}

void AnimatedScreenBase::ForceGoBack() {
  StopCurrentAnimation();
  MarkHidden();
  _navigation = {};
  // Both hooks still see the screen data. Vanish then drops it before GoBack, so the manager logs
  // the closing with data that only names the screen.
  BeforeHideAnimation();
  AfterHideAnimation();
  Vanish();
  ScreenManager::Instance()->GoBack();
}

void AnimatedScreenBase::Vanish() {
  _screenData = nullptr;
  object().SetActive(false);
}

std::string AnimatedScreenBase::AnimationStatus() const {
  // The target is reported only while a request is pending and no animation, stay phase included,
  // is running.
  if (!_navigation.isNavigatingAway || !IsIdle() || isPlayingStayAnimation()) return AnimatedView::AnimationStatus();
  return fmt::format("Navigating to {}", engine::EnumName(_navigation.pendingNavigationTarget));
}

void AnimatedScreenBase::ResetAnimationState() {
  _navigation = {};
  AnimatedView::ResetAnimationState();
}

ScreenDataRef AnimatedScreenBase::CreateScreenData(ScreenID id) { return std::make_shared<DefaultScreenData>(id); }

ScreenDataRef AnimatedScreenBase::GetDefaultScreenData() const {
  CustomDebug::LogWarning(
      fmt::format("No default screen data implemented for {}. Override GetDefaultScreenData() in your derived class.",
                  engine::TypeName(typeid(*this))));
  return CreateScreenData(screenID());
}

}  // namespace com::Vantrel
