/*
 * Holds the typed text and passes every change to the display through `SetText`, which works even
 * while the control is not interactable, unlike typing and backspace.
 */
#include "engine/canvas/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/canvas/Text.h"

namespace engine {

void TextField::SetText(std::string text) {
  _text = std::move(text);
  if (_display) _display->SetText(_text);
}

void TextField::OnType(std::string_view text) {
  if (IsInteractable()) SetText(_text + std::string(text));
}

void TextField::OnBackspace() {
  if (!IsInteractable()) return;
  std::string shorter = _text;
  RemoveLastCharacter(shorter);
  SetText(std::move(shorter));
}

}  // namespace engine
