#include "core/ObjectPooler.h"

#include "core/CustomDebug.h"

namespace com::Vantrel {

SceneObject& ObjectPooler::GetFromPool(const Template& prefab, Vec3 position, engine::Quat rotation) {
  SceneObject* idle = TakeIdleInstance(prefab);
  SceneObject& instance = idle ? *idle : prefab.Instantiate(object());
  instance.transform().SetPosition(position).SetRotation(rotation);
  instance.SetActive(true);
  if (auto* pooled = instance.Find<IPooledObject>()) pooled->OnObjectSpawn();
  return instance;
}

void ObjectPooler::ReturnToPool(const Template& prefab, SceneObject& objectToReturn) {
  objectToReturn.SetActive(false);
  _poolDictionary[prefab].emplace_back(objectToReturn);
}

// An instance that was returned twice is in the queue twice, and is in use again by the time its second entry comes up.
SceneObject* ObjectPooler::TakeIdleInstance(const Template& prefab) {
  auto& queue = _poolDictionary[prefab];
  while (!queue.empty()) {
    const Handle<SceneObject> instance = queue.front();
    queue.pop_front();
    if (instance && !instance->IsActive()) return instance.get();
  }
  return nullptr;
}

void ObjectPooler::WarnOfMissingComponent(const Template& prefab, std::string_view typeName) {
  CustomDebug::LogWarning(fmt::format("Prefab {} does not have component of type {}", prefab.name(), typeName));
}

}  // namespace com::Vantrel
