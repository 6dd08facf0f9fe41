/*
 * Keeps at most one badge per power-up in use: a use message takes it from the pool, and the end
 * of use or a reset gives it back.
 */
#include "powerups/usage/PowerupDisplayContainer.h"

#include "core/ObjectPooler.h"
#include "powerups/usage/PowerupUsageDisplay.h"

namespace com::Vantrel {

void PowerupDisplayContainer::Reset() {
  // The badges go back before the state is cleared, since the map holds the handles needed to
  // return them.
  for (const auto& [identity, badge] : _state.powerupUsageDisplays) ReturnBadge(badge);
  _state = {};
}

void PowerupDisplayContainer::HandleMessage(const OnPowerupUsedMessage& message) {
  if (!_state.powerupDb) return;
  // A new identity gets an empty handle here, filled on the next line. A repeated use finds its
  // badge and only sets it up again.
  Handle<PowerupUsageDisplay>& badge = _state.powerupUsageDisplays[message.powerupId];
  if (!badge) badge = TakeBadge();
  badge->Setup({message.powerupId, _state.powerupDb});
}

void PowerupDisplayContainer::HandleMessage(const OnPowerNotInUseMessage& message) {
  // For an identity without a badge the extracted node is empty, and nothing is returned.
  if (const auto shown = _state.powerupUsageDisplays.extract(message.powerupId)) ReturnBadge(shown.mapped());
}

PowerupUsageDisplay& PowerupDisplayContainer::TakeBadge() {
  Transform& parent = *_references.powerupUsageDisplayParent;
  SceneObject& badge =
      ObjectPooler::Instance()->GetFromPool(_config.powerupUsageDisplayPrefab, parent.position(), engine::kNoRotation);
  badge.SetParent(parent.object());
  badge.transform().SetLocalPosition(Vec3(0));
  return badge.Get<PowerupUsageDisplay>();
}

void PowerupDisplayContainer::ReturnBadge(const Handle<PowerupUsageDisplay>& badge) {
  ObjectPooler::Instance()->ReturnToPool(_config.powerupUsageDisplayPrefab, badge.get());
}

}  // namespace com::Vantrel
