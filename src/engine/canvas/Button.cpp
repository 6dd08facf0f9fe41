/*
 * Raises the click event unless the button or a group above it is locked.
 */
#include "engine/canvas/Button.h"

namespace engine {

void Button::OnClick(const Pointer&) {
  if (IsInteractable()) _onClick.Raise();
}

}  // namespace engine
