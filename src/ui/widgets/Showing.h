#pragma once

#include <vector>

#include "core/Engine.h"

// Small steps that popups and buttons take when they fill themselves in.

namespace com::Vantrel {

using ObjectList = std::vector<Handle<SceneObject>>;

void SetAllActive(const ObjectList& objects, bool active);
/// Leaves one of the two lists active. An object that is in both stays active.
void ShowEither(bool condition, const ObjectList& whenTrue, const ObjectList& whenFalse);

/// Without a sprite, the image's object is deactivated.
void ShowIllustration(engine::Image& image, const SpriteRef& sprite);

/// Alpha 1 and taking presses, or alpha 0 and letting them through.
void SetPresent(engine::CanvasGroup& group, bool present);

}  // namespace com::Vantrel
