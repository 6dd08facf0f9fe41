#pragma once

#include "ui/animation/AnimatedView.h"
#include "ui/screens/IStackableScreen.h"

namespace com::Vantrel {

/// A screen that shows, stays and hides through its `animator`, and navigates only once it has hidden.
class AnimatedScreenBase : public Component, public IStackableScreen, public AnimatedView {
 public:
  const ScreenDataRef& screenData() const final { return _screenData; }
  bool hideScreensBelow() const override { return true; }
  void OpenScreen(ScreenDataRef data) override;
  void CloseScreen() override { PlayHide(); }

  /// These two wait for a show that is under way. Of several asked for before the screen has hidden, the last counts.
  void NavigateToScreen(ScreenDataRef data);
  void GoBack() { RequestNavigation(ScreenID::Invalid, nullptr); }
  /// Goes back at once: with the hooks, but without the animation.
  void ForceGoBack();

  static ScreenDataRef CreateScreenData(ScreenID id);
  virtual ScreenDataRef GetDefaultScreenData() const;
  std::string AnimationStatus() const override;
  void ResetAnimationState() override;

  /// For trying a screen out by hand.
  void TestShowAnimation(ScreenDataRef data) { OpenScreen(std::move(data)); }
  void TestHideAnimation() { CloseScreen(); }
  void TestGoBack() { GoBack(); }
  void TestForceGoBack() { ForceGoBack(); }
  void TestNavigateToMainMenu() { NavigateToScreen(CreateScreenData(ScreenID::MainMenu)); }
  void TestNavigateToGame() { NavigateToScreen(CreateScreenData(ScreenID::GameScreen)); }

 protected:
  AnimatedScreenBase() : AnimatedView(static_cast<Component&>(*this)) {}

  /// An override calls these first.
  void OnCreate() override { InitializeAnimationState(); }
  void OnDestroy() override { StopCurrentAnimation(); }

  /// `data` may be null.
  virtual void BeforeShowAnimation(const IScreenData* data) = 0;

 private:
  struct Navigation {
    bool isNavigatingAway = false;
    ScreenID pendingNavigationTarget = ScreenID::Invalid;  ///< `Invalid` for the screen below
    ScreenDataRef pendingNavigationData = nullptr;
  };

  void OnShowAnimationComplete() final;
  /// Unlike a popup, a screen without an animator has no stay phase.
  bool StaysAfterShow() const final { return playStayAnimationAfterShow && animator; }
  void OnHideAnimationComplete() final;

  void RequestNavigation(ScreenID target, ScreenDataRef data);
  void ExecuteNavigation();
  void Vanish();

  ScreenDataRef _screenData;
  Navigation _navigation;
};

}  // namespace com::Vantrel
