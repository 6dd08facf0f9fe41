#pragma once

#include "level/progress/SubLevelProgressionBar.h"

namespace com::Vantrel {

/// Picks the bar that fits the main level and forwards to it. Without such a bar, the calls do nothing.
class SubLevelProgressionBarManager final : public Component {
 public:
  using Data = SubLevelProgressionBar::Data;

  struct References {
    Handle<SubLevelProgressionBar> progressionBar_3;  ///< for a main level of three sub-levels
    Handle<SubLevelProgressionBar> progressionBar_4;
    Handle<SubLevelProgressionBar> progressionBar_5;
    Handle<engine::Button> ButtonRetry;
    Handle<engine::Button> ButtonHint;
    Handle<engine::Button> ButtonExtraMoves;
  };

  References& references() { return _references; }
  Handle<SubLevelProgressionBar> activeBar() const { return _activeBar; }

  void SetActiveBar(int subLevelCount);
  void SetData(Data data);
  void SetDataAtTheLevelStart(Data data);
  void PlayStarAnim(Data data);
  void PlayOpenAnimation();
  void SetToDefaults();

  /// While there is no board to play, Retry is locked and the two video buttons are gone.
  void SetButtoninteractable(bool interactable);

 private:
  References _references;
  Handle<SubLevelProgressionBar> _activeBar;
};

}  // namespace com::Vantrel
