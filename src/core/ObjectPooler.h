#pragma once

#include <deque>
#include <functional>
#include <map>

#include "core/Singleton.h"

namespace com::Vantrel {

/// For a component that wants to know each time the pool hands its object out.
class IPooledObject {
 public:
  virtual void OnObjectSpawn() = 0;

 protected:
  ~IPooledObject() = default;
};

/// Keeps deactivated instances for reuse, in one queue per template.
class ObjectPooler final : public Singleton<ObjectPooler> {
 public:
  static Handle<ObjectPooler> Instance() { return InstanceOrNew(); }

  /// An instance, placed and active.
  SceneObject& GetFromPool(const Template& prefab, Vec3 position, engine::Quat rotation);
  void ReturnToPool(const Template& prefab, SceneObject& objectToReturn);

  /// Null when the instance has no such component. It then stays out of the pool.
  template <class T>
  T* GetFromPool(const Template& prefab, Vec3 position, engine::Quat rotation,
                 const std::function<void(T&)>& onSpawnCallback = {}) {
    T* component = GetFromPool(prefab, position, rotation).template Find<T>();
    if (!component) WarnOfMissingComponent(prefab, engine::TypeName<T>());
    if (component && onSpawnCallback) onSpawnCallback(*component);
    return component;
  }

  void ReturnToPool(const Template& prefab, const Component* componentToReturn) {
    if (componentToReturn) ReturnToPool(prefab, componentToReturn->object());
  }

 private:
  void OnCreate() override { ClaimInstance(); }

  SceneObject* TakeIdleInstance(const Template& prefab);
  static void WarnOfMissingComponent(const Template& prefab, std::string_view typeName);

  std::map<Template, std::deque<Handle<SceneObject>>> _poolDictionary;
};

}  // namespace com::Vantrel
