/*
 * Decides whether a control responds and how it looks while locked or held. A press stores a
 * handle to the pointer and drawing reads the position back through it, so the held look comes and
 * goes as the pointer crosses the edge, and ends once the handle reads empty.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/draw/DrawContext.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr Color kLockedTint{0.6f, 0.6f, 0.64f};
constexpr Color kHeldTint{0.88f, 0.88f, 0.88f};
constexpr float kHeldScale = 0.94f;

// A disabled group does not lock, but the search goes on to the groups above it.
bool IsLockedByGroup(const SceneObject& object) {
  const auto* group = object.Find<CanvasGroup>();
  if (group && group->enabled() && !group->interactable) return true;
  return object.parent() && IsLockedByGroup(*object.parent());
}

}  // namespace

bool Control::IsInteractable() const { return interactable && !IsLockedByGroup(object()); }

void Control::Prepare(DrawContext& context) const {
  if (!interactable) {
    context.Tint(kLockedTint);
  } else if (_heldBy && IsHit(_heldBy->position)) {
    context.Tint(kHeldTint);
    context.ScaleAbout(BoundsOf(transform().WorldCorners()).center(), kHeldScale);
  }
}

bool Control::IsHit(Vec2 worldPoint) const { return transform().Contains(worldPoint); }

void Control::OnPointerDown(const Pointer& pointer) {
  if (IsInteractable()) _heldBy = pointer;
}

}  // namespace engine
