/*
 * Switches a canvas group's alpha with the use of one configured power-up, and asks for the
 * present state on enabling, as a use may have begun earlier.
 */
#include "powerups/usage/PowerupCanvasGroupToggleOnUsage.h"

#include "engine/canvas/CanvasGroup.h"
#include "ui/widgets/Showing.h"

namespace com::Vantrel {

void PowerupCanvasGroupToggleOnUsage::HandleMessage(const OnPowerupUsedMessage& message) {
  if (message.powerupId == _config.powerupIdentity) SetShown(true);
}

void PowerupCanvasGroupToggleOnUsage::HandleMessage(const OnPowerNotInUseMessage& message) {
  if (message.powerupId == _config.powerupIdentity) SetShown(false);
}

void PowerupCanvasGroupToggleOnUsage::OnEnable() {
  // Hidden first, so the group stays out of sight if the check gets no answer.
  SetPresent(*_references.canvasGroup, false);
  Bus().Publish(OnPowerupInUseCheckMessage(_config.powerupIdentity, [this](bool inUse) { SetShown(inUse); }));
  PowerupUsageListener::OnEnable();
}

void PowerupCanvasGroupToggleOnUsage::SetShown(bool shown) { _references.canvasGroup->alpha = shown ? 1 : 0; }

}  // namespace com::Vantrel
