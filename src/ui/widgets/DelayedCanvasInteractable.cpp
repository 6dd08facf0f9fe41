/*
 * Adds up frame times until they reach the delay, then unlocks the canvas group.
 */
#include "ui/widgets/DelayedCanvasInteractable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/system/Time.h"

namespace com::Vantrel {

engine::Routine DelayedCanvasInteractable::UnlockAfterDelay() {
  auto& canvasGroup = object().Get<engine::CanvasGroup>();
  for (float waited = 0; waited < _delay; waited += engine::Time::Delta()) {
    // Written again every frame, which overrules anything that unlocks the group early.
    canvasGroup.interactable = false;
    co_await engine::NextFrame();
  }
  canvasGroup.interactable = true;
}

}  // namespace com::Vantrel
