#pragma once

#include "engine/Fwd.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows a value from 0 to 1 by how much of its parent's width the fill covers.
class Slider final : public Component {
 public:
  explicit Slider(Handle<Transform> fill) : _fill(fill) {}

  float value() const { return _value; }
  void SetValue(float value);

 private:
  void OnCreate() override { SetValue(_value); }

  Handle<Transform> _fill;
  float _value = 0;
};

}  // namespace engine
