#include "ui/popups/AutoHidingPopup.h"

#include "engine/system/Time.h"

namespace com::Vantrel {

void AutoHidingPopup::Show(PopupDataRef data) {
  _state.openTimeStamp = engine::Time::Now();
  AnimatedPopupBase::Show(std::move(data));
}

double AutoHidingPopup::NextChange() const {
  return IsIdle() ? _state.openTimeStamp + _config.autoHideTime : engine::Time::kNever;
}

void AutoHidingPopup::OnUpdate() {
  if (IsIdle() && engine::Time::Now() - _state.openTimeStamp > _config.autoHideTime) Hide();
}

}  // namespace com::Vantrel
