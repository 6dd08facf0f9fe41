/*
 * Changes the value and the looks before telling listeners, so one that sets the same value again
 * gets no second event.
 */
#include "engine/canvas/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Toggle::SetOn(bool on) {
  if (on == _isOn) return;
  _isOn = on;
  ShowValue();
  _onValueChanged.Raise(on);
}

void Toggle::OnClick(const Pointer&) {
  if (IsInteractable()) SetOn(!_isOn);
}

void Toggle::ShowValue() {
  if (_onLook) _onLook->SetActive(_isOn);
  if (_offLook) _offLook->SetActive(!_isOn);
}

}  // namespace engine
