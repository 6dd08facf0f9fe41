/*
 * Chooses one of three progression bars for a main level and passes the progress calls on to it.
 * `SetActiveBar` has to run first, because the other bar calls act on the bar it chose. The
 * buttons are handled apart from this and need no active bar.
 */
#include "level/progress/SubLevelProgressionBarManager.h"

#include "engine/canvas/Button.h"

namespace com::Vantrel {

// A bar fits by its number of indicators, whatever its name says. Clearing the choice first keeps
// the previous main level's bar from staying in use when none fits, and the chosen bar is switched
// on after the loop has switched off all three.
void SubLevelProgressionBarManager::SetActiveBar(int subLevelCount) {
  _activeBar = nullptr;
  for (const auto& bar : {_references.progressionBar_3, _references.progressionBar_4, _references.progressionBar_5}) {
    bar->Deactivate();
    if (std::ssize(bar->references().indicators) == subLevelCount) _activeBar = bar;
  }
  if (_activeBar) _activeBar->Activate();
}

void SubLevelProgressionBarManager::SetData(Data data) {
  if (_activeBar) _activeBar->SetData(data);
}

void SubLevelProgressionBarManager::SetDataAtTheLevelStart(Data data) {
  if (_activeBar) _activeBar->SetCurrentSubLevel(data);
}

void SubLevelProgressionBarManager::PlayStarAnim(Data data) {
  if (_activeBar) _activeBar->PlayStarAnim(data);
}

void SubLevelProgressionBarManager::PlayOpenAnimation() {
  if (_activeBar) _activeBar->PlayOpenAnim();
}

void SubLevelProgressionBarManager::SetToDefaults() {
  if (_activeBar) _activeBar->ResetProgressionBar();
}

void SubLevelProgressionBarManager::SetButtoninteractable(bool interactable) {
  _references.ButtonExtraMoves->object().SetActive(interactable);
  _references.ButtonHint->object().SetActive(interactable);
  _references.ButtonRetry->interactable = interactable;
  engine::Log("Buttons interactable set to: {}", interactable ? "True" : "False");
}

}  // namespace com::Vantrel
