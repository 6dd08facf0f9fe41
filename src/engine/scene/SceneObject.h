#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Drawable;

/// A node of the scene. It owns its components and its children, and later children are drawn over earlier ones.
class SceneObject final : public Tracked {
 public:
  using Builder = std::function<void(SceneObject&)>;
  enum class Keep { WorldPose, LocalPose };

  const std::string& name() const { return _name; }
  /// The names from the root down, for messages.
  std::string Path() const;
  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  /// A number to sort objects into groups by.
  int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool isActiveSelf() const { return _isActiveSelf; }
  /// Whether this object and all above it are active.
  bool IsActive() const { return _isActive; }
  /// Creates, enables and disables the components concerned before it returns.
  void SetActive(bool active);

  /// The object goes on until the end of the frame, or until the first end of a frame after the delay.
  void Destroy(float delaySeconds = 0);

  SceneObject* parent() const { return _parent; }
  std::span<const std::unique_ptr<SceneObject>> children() const { return _children; }
  SceneObject& AddChild(std::string name);
  /// Adds a child whose components come to life only when `build` has returned, so with all their links set.
  SceneObject& AddChild(std::string name, const Builder& build);
  void SetParent(SceneObject& parent, Keep keep = Keep::WorldPose);
  bool IsWithin(const SceneObject& ancestor) const;
  /// The first object of that name below this one, depth first, active or not.
  SceneObject* FindObject(std::string_view name) const;

  int SiblingIndex() const;
  /// An index past the end means the end.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  /// On an active object the component is created and enabled at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  std::span<const std::unique_ptr<Component>> components() const { return _components; }
  /// Those of the components that take part in drawing, in the order they were added.
  std::span<Drawable* const> drawables() const { return _drawables; }

  /// The first component of that class or interface, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// As `Find`, for a component that must be there.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  /// Looks on this object, then upwards.
  template <class T>
  T* FindAbove() const {
    T* found = Find<T>();
    return found || !_parent ? found : _parent->FindAbove<T>();
  }

  /// Looks on this object, then below it, depth first, active or not.
  template <class T>
  T* FindBelow() const {
    T* found = Find<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) found = (*child)->FindBelow<T>();
    return found;
  }

  template <class T>
  std::vector<T*> FindAllBelow() const {
    std::vector<T*> all;
    Visit([&](const SceneObject& object) {
      for (const auto& component : object._components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }

  /// Visits this object and all below it, depth first. The visitor must not change the tree.
  void Visit(const std::function<void(const SceneObject&)>& visit) const;

 private:
  friend class Scene;

  SceneObject(std::string name, SceneObject* parent);

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  void SyncActive();
  void SpreadActive(std::vector<Component*>& affected);
  void InvalidateParentLayout();
  void Dismantle();
  void ExpireHandles();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string _name;
  SceneObject* _parent;
  Transform _transform{*this};
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<Drawable*> _drawables;
  std::vector<std::unique_ptr<SceneObject>> _children;
  int _layer = 0;
  bool _isActiveSelf = true;
  bool _isActive;
  bool _isHeldBack = false;  // being built or dismantled: inactive, whatever it asks for
};

/// The object at the top of the running game's scene. Its rectangle is the screen.
SceneObject& SceneRoot();

/// A second root, drawn over the scene. While the application is paused, only what is on it updates and takes input.
SceneObject& OverlayRoot();

}  // namespace engine
