/*
 * Fills in the level's time, target and difficulty before the popup animates in, and plays a
 * feedback that matches the difficulty.
 */
#include "ui/popups/ObjectivePopup.h"

#include "core/FeedbackPlayer.h"
#include "engine/canvas/Text.h"
#include "ui/popups/PopupData.h"
#include "ui/widgets/LoadingBar.h"
#include "ui/widgets/TimerDisplay.h"

namespace com::Vantrel {

void ObjectivePopup::BeforeShowAnimation(const IPopupData& data) {
  // Any other kind of data makes this cast throw `std::bad_cast`.
  const auto& objective = dynamic_cast<const ObjectivePopupData&>(data);
  _references.timerDisplay->SetTime(objective.timeAllowed);
  _references.loadingBar->SetValues(objective.maxTarget, objective.maxTarget);
  _references.levelDescription->SetText(objective.isHard ? "Hard Level!" : "Easy Level!");
  _references.hardLevelContainer->SetActive(objective.isHard);
  PlayFeedback(objective.isHard ? FeedbackType::Level_Objective_Hard : FeedbackType::Leve_Objective_Normal);
}

}  // namespace com::Vantrel
