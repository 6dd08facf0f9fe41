/*
 * Draws one main level's progress as a filled bar with a row of markers. `SetData` redraws the bar
 * and markers and hides every current-level pin, so `SetCurrentSubLevel` has to come after it to
 * show one. `PlayStarAnim` then brings up the star of a single sub-level without touching the
 * others.
 */
#include "level/progress/SubLevelProgressionBar.h"

#include "engine/animation/AnimationStates.h"
#include "engine/canvas/RectMask.h"
#include "ui/animation/RectTransformAnimator.h"
#include "ui/widgets/LoadingBar.h"

namespace com::Vantrel {

void SubLevelIndicator::SetFinished(bool finished) const {
  completeIcon->SetActive(finished);
  pinIcon->SetActive(!finished);
}

void SubLevelProgressionBar::SetData(Data data) {
  _data = data;
  const auto [current, total] = data;
  _references.mask->SetEnabled(current != total);
  // Fewer than two sub-levels would make the division below one by zero.
  if (total < 2) return;

  _references.fakeFillAtstart->SetActive(current == 0);
  // The fill runs from the first marker to the last, so 5 sub-levels make 4 stretches: at index 2
  // the bar is half full. Once all are finished, 5 / 4 is clamped to 1.
  _references.loadingBar->SetValues(engine::Clamp01(static_cast<float>(current) / static_cast<float>(total - 1)), 1);
  for (int index = 0; const SubLevelIndicator& indicator : _references.indicators) {
    indicator.SetFinished(index++ < current);
    indicator.currentLevelPin->SetActive(false);
  }
}

void SubLevelProgressionBar::SetCurrentSubLevel(Data data) {
  _data = data;
  for (int index = 0; const SubLevelIndicator& indicator : _references.indicators) {
    const bool isCurrent = index == data.currentSubLevel;
    indicator.currentLevelPin->SetActive(isCurrent);
    if (isCurrent) indicator.currentLevelPin->Get<RectTransformAnimator>().PlayInAnimation(true);
    // The plain pin stays only on later sub-levels, as the current one has its own pin. The index
    // is raised in this last use, so that the lines above see the same marker.
    indicator.pinIcon->SetActive(index++ > data.currentSubLevel);
  }
}

void SubLevelProgressionBar::PlayStarAnim(Data data) {
  _data = data;
  // `at` throws when the sub-level has no marker on this bar.
  SceneObject& star = *_references.indicators.at(data.currentSubLevel).completeIcon;
  star.SetActive(true);
  star.Get<engine::AnimationStates>().SetFlag(kCompleteFlag, true);
}

void SubLevelProgressionBar::PlayOpenAnim() {
  if (_references.animator) _references.animator->SetTrigger(kOpenTrigger);
}

void SubLevelProgressionBar::ResetProgressionBar() {
  _references.loadingBar->Reset();
  ResetIndicators();
  _references.mask->SetEnabled(true);
}

void SubLevelProgressionBar::ResetIndicators() {
  for (const SubLevelIndicator& indicator : _references.indicators) indicator.SetFinished(false);
}

}  // namespace com::Vantrel
