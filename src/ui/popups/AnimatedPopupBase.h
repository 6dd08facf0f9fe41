#pragma once

#include "ui/animation/AnimatedView.h"
#include "ui/popups/PopupBase.h"

namespace com::Vantrel {

/// A popup that shows, stays and hides through its `animator`. It is inactive until it is shown, and again afterwards.
class AnimatedPopupBase : public PopupBase, public AnimatedView {
 public:
  bool IsVisible() const final { return isVisible(); }

  /// A popup that is visible is shown again from the start.
  void Show(PopupDataRef data) override;
  /// Ignored while the popup is still showing.
  void Hide() override { PlayHide(); }

  /// For trying a popup out by hand. The default data is null unless overridden.
  virtual PopupDataRef GetDefaultPopupData() const;
  void TestShowAnimation(PopupDataRef data) { Show(std::move(data)); }
  void TestHideAnimation() { Hide(); }

 protected:
  AnimatedPopupBase() : AnimatedView(static_cast<Component&>(*this)) {}

  /// An override calls these first.
  void OnCreate() override { InitializeAnimationState(); }
  void OnDestroy() override { StopCurrentAnimation(); }

  virtual void BeforeShowAnimation(const IPopupData& /*data*/) {}

 private:
  void OnHideAnimationComplete() final;
};

}  // namespace com::Vantrel
