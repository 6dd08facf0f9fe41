#include "ui/screens/AnimatedScreenBase.h"

#include "core/CustomDebug.h"
#include "ui/screens/ScreenData.h"
#include "ui/screens/ScreenManager.h"

namespace com::Vantrel {

void AnimatedScreenBase::OpenScreen(ScreenDataRef data) {
  _screenData = std::move(data);
  _pendingNavigation.reset();
  BeginShow();
  BeforeShowAnimation(_screenData.get());
  PlayShow();
}

void AnimatedScreenBase::OnShowAnimationComplete() {
  AnimatedView::OnShowAnimationComplete();
  if (_pendingNavigation) PlayHide();
}

void AnimatedScreenBase::NavigateToScreen(ScreenDataRef data) {
  if (!data) return CustomDebug::LogError("NavigateToScreen: screenData cannot be null");
  RequestNavigation({std::move(data)});
}

void AnimatedScreenBase::RequestNavigation(Navigation navigation) {
  if (!isVisible()) return;
  _pendingNavigation = std::move(navigation);
  PlayHide();
}

// The screen counts as hiding throughout, so the manager's `CloseScreen` does nothing and still finds its data.
void AnimatedScreenBase::OnHideAnimationComplete() {
  AfterHideAnimation();
  if (_pendingNavigation) ExecuteNavigation();
  MarkHidden();
  Vanish();
}

void AnimatedScreenBase::ExecuteNavigation() {
  const Navigation navigation = *std::exchange(_pendingNavigation, std::nullopt);
  if (navigation.targetID() == ScreenID::Invalid) {
    ScreenManager::Instance()->GoBack();
  } else {
    ScreenManager::Instance()->OpenScreen(navigation.target);
  }
}

void AnimatedScreenBase::ForceGoBack() {
  StopCurrentAnimation();
  MarkHidden();
  _pendingNavigation.reset();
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
  if (!_pendingNavigation || !IsIdle() || isPlayingStayAnimation()) return AnimatedView::AnimationStatus();
  return fmt::format("Navigating to {}", engine::EnumName(_pendingNavigation->targetID()));
}

void AnimatedScreenBase::ResetAnimationState() {
  _pendingNavigation.reset();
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
