#include "ui/popups/AutoHidingPopup.h"

#include "engine/system/Time.h"

namespace com::Vantrel {

void AutoHidingPopup::Show(PopupDataRef data) {
  _openTimeStamp = engine::Time::Now();
  AnimatedPopupBase::Show(std::move(data));
}

void AutoHidingPopup::OnUpdate() {
  if (IsIdle() && engine::Time::Now() - _openTimeStamp > _config.autoHideTime) Hide();
}

}  // namespace com::Vantrel
