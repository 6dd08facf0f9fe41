#pragma once

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/canvas/Control.h"

namespace engine {

/// A switch that shows one of two objects.
class Toggle final : public Control {
 public:
  Toggle(Handle<SceneObject> onLook, Handle<SceneObject> offLook) : _onLook(onLook), _offLook(offLook) {}

  bool isOn() const { return _isOn; }
  /// Raises `onValueChanged` when the value differs.
  void SetOn(bool on);

  const Event<bool>& onValueChanged() const { return _onValueChanged; }
  void RemoveAllListeners() { _onValueChanged.Clear(); }

  void OnClick(const Pointer& pointer) override;

 private:
  void OnCreate() override { ShowValue(); }
  void ShowValue();

  Handle<SceneObject> _onLook;
  Handle<SceneObject> _offLook;
  Event<bool> _onValueChanged;
  bool _isOn = true;
};

}  // namespace engine
