/*
 * Switches objects, images and canvas groups between shown and hidden.
 */
#include "ui/widgets/Showing.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"

namespace com::Vantrel {

void SetAllActive(const ObjectList& objects, bool active) {
  // Each handle is dereferenced unchecked, so the list must hold no empty ones.
  for (const auto& object : objects) object->SetActive(active);
}

void ShowEither(bool condition, const ObjectList& whenTrue, const ObjectList& whenFalse) {
  // Deactivation comes first; the other way round, an object in both lists would end up inactive.
  SetAllActive(condition ? whenFalse : whenTrue, false);
  SetAllActive(condition ? whenTrue : whenFalse, true);
}

void ShowIllustration(engine::Image& image, const SpriteRef& sprite) {
  image.sprite = sprite;
  image.object().SetActive(sprite != nullptr);
}

void SetPresent(engine::CanvasGroup& group, bool present) {
  group.alpha = present ? 1 : 0;
  group.interactable = present;
  group.blocksPointer = present;
}

}  // namespace com::Vantrel
