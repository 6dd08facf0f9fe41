/*
 * Runs a popup from its show to the end of its hide animation, calling hooks that derived popups
 * fill in.
 */
#include "ui/popups/AnimatedPopupBase.h"

#include "core/CustomDebug.h"

namespace com::Vantrel {

void AnimatedPopupBase::Show(PopupDataRef data) {
  PopupBase::Show(data);
  BeginShow();
  // The data is already stored by now; null data skips the hook, which takes a reference.
  if (data) BeforeShowAnimation(*data);
  PlayShow();
}

PopupDataRef AnimatedPopupBase::GetDefaultPopupData() const {
  CustomDebug::LogWarning(fmt::format(
      "No default popup data implemented for {}. Override GetDefaultPopupData() in your derived class to provide "
      "test data.",
      engine::TypeName(typeid(*this))));
  return nullptr;
}

void AnimatedPopupBase::OnHideAnimationComplete() {
  MarkHidden();
  // Listeners hear of the hide before `AfterHideAnimation` runs, so messages published there find
  // the popup already reported as hidden.
  ReportHidden();
  AfterHideAnimation();
  object().SetActive(false);
}

}  // namespace com::Vantrel
