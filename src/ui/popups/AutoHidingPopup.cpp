#include "ui/popups/AutoHidingPopup.h"

#include "engine/system/Time.h"

namespace com::Vantrel {

// The wait is the engine's, so that the game may rest until it is over. A hidden popup is inactive, which ends it.
void AutoHidingPopup::Show(PopupDataRef data) {
  _state.openTimeStamp = engine::Time::Now();
  AnimatedPopupBase::Show(std::move(data));
  StopAllRoutines();
  StartRoutine(HideInTime(_config.autoHideTime));
}

engine::Routine AutoHidingPopup::HideInTime(float seconds) {
  co_await engine::Wait(seconds);
  while (!IsIdle()) co_await engine::NextFrame();  // the in-animation is never cut short
  Hide();
}

}  // namespace com::Vantrel
