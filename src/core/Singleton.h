#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

/// Base of a component of which a game has one. The instance is a handle, so it is gone when the game stops.
template <class T>
class Singleton : public Component {
 public:
  /// Empty until the component is created. Classes that make themselves on first use hide this with their own.
  static Handle<T> Instance() { return _instance; }

 protected:
  /// For `OnCreate`: becomes the instance, or destroys its own object and returns false when there already is another.
  bool ClaimInstance() {
    if (_instance && _instance.get() != this) {
      object().Destroy();
      return false;
    }
    _instance = static_cast<T*>(this);
    return true;
  }

  /// The instance, or else a new one on an object named after the class.
  static Handle<T> InstanceOrNew() {
    if (!_instance) _instance = engine::SceneRoot().AddChild(engine::TypeName<T>()).template Add<T>();
    return _instance;
  }

  /// As `InstanceOrNew`, but one that waits in the scene is taken first.
  static Handle<T> InstanceFromSceneOrNew() {
    if (!_instance) _instance = engine::SceneRoot().FindBelow<T>();
    return InstanceOrNew();
  }

  static inline Handle<T> _instance;
};

}  // namespace com::Vantrel
