#pragma once

#include "ui/popups/AutoHidingPopup.h"

namespace com::Vantrel {

class LoadingBar;
class TimerDisplay;

/// Tells a level's target, its time, and whether it is hard.
class ObjectivePopup final : public AutoHidingPopup {
 public:
  struct References {
    Handle<LoadingBar> loadingBar;
    Handle<TimerDisplay> timerDisplay;
    Handle<engine::Text> levelDescription;
    Handle<SceneObject> hardLevelContainer;
  };

  References& references() { return _references; }
  PopupType popupType() const override { return PopupType::ObjectivePopup; }

 private:
  void BeforeShowAnimation(const IPopupData& data) override;

  References _references;
};

}  // namespace com::Vantrel
