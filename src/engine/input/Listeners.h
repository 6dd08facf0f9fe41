#pragma once

#include <vector>

#include "engine/scene/Failures.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The running listeners of one kind on the nearest object at or above a hit that has any.
template <class Listener>
class Listeners final {
 public:
  explicit Listeners(SceneObject* hit) {
    for (SceneObject* object = hit; object && !_object; object = object->parent()) Collect(*object);
  }

  /// Null when there are none.
  SceneObject* object() const { return _object.get(); }

  /// Calls those that are still running, and contains their failures.
  template <class... Parameters, class... Args>
  void Tell(void (Listener::*method)(Parameters...), const Args&... args) const {
    for (const Handle<Component>& component : _components) {
      if (!component || !component->IsRunning()) continue;
      Contain(component.get(), [&] { (dynamic_cast<Listener&>(*component).*method)(args...); });
    }
  }

 private:
  void Collect(SceneObject& object) {
    for (const auto& component : object.components()) {
      if (component->IsRunning() && dynamic_cast<Listener*>(component.get())) _components.emplace_back(*component);
    }
    if (!_components.empty()) _object = object;
  }

  Handle<SceneObject> _object;
  std::vector<Handle<Component>> _components;
};

}  // namespace engine
