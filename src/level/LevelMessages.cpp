/*
 * Copies the message's flag into `PauseTracker`, then pauses or resumes all tweens to match.
 */
#include "level/LevelMessages.h"

#include "engine/tween/Tweens.h"

namespace com::Vantrel {

void PauseToggledMessage::OnPublished() const {
  PauseTracker::isPaused = isPaused;
  if (isPaused) {
    engine::Tweens::PauseAll();
  } else {
    engine::Tweens::PlayAll();
  }
}

}  // namespace com::Vantrel
