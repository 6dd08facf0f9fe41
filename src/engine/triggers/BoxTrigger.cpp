/*
 * Enabling and disabling only enter the trigger in the `TriggerWorld` or withdraw it, leaving the
 * exits to the next step, while destruction raises them at once.
 */
#include "engine/triggers/BoxTrigger.h"

#include "engine/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/triggers/TriggerWorld.h"

namespace engine {

void BoxTrigger::OnEnable() { Runtime::Current().triggers().Add(*this); }
void BoxTrigger::OnDisable() { Runtime::Current().triggers().Remove(*this); }
void BoxTrigger::OnDestroy() { Runtime::Current().triggers().EndContactsOf(*this); }

Rect BoxTrigger::CurrentBounds() const {
  const Mat4& toWorld = transform().localToWorld();
  // Summing the absolute axes encloses a turned box: 2 by 1 at 90 degrees gives 1 by 2.
  const Vec2 worldSize = glm::abs(Vec2(toWorld[0]) * size.x) + glm::abs(Vec2(toWorld[1]) * size.y);
  return Rect::Around(transform().ToWorld({offset, 0}), worldSize);
}

}  // namespace engine
