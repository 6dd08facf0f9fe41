/*
 * Keeps the tree of objects and decides which components are alive in it. `_isActive` is a stored
 * result of an object's own wish, its held-back flag and its parent's state, so each change to one
 * of these must be followed by `SyncActive`. That updates the flags down the tree, then creates
 * and enables or disables the components concerned. Destroying is only queued here; the scene
 * later calls `Dismantle`, `ExpireHandles` and `Detach`, in that order.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/base/Describe.h"
#include "engine/scene/Drawable.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Vec3 WorldScale(const Transform& transform) {
  const Mat4& matrix = transform.localToWorld();
  return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

/// The local scale that gives `worldScale` under a parent. An axis that the parent has flattened keeps `fallback`.
Vec3 ScaleUnder(const Transform& parent, Vec3 worldScale, Vec3 fallback) {
  // A world scale of 3 under a parent scaled by 2 gives 1.5. Where the parent's scale is 0 the
  // division is useless, and the boolean `mix` picks `fallback` for that axis instead of blending.
  const Vec3 parentScale = WorldScale(parent);
  return glm::mix(fallback, worldScale / parentScale, glm::greaterThan(parentScale, Vec3(0)));
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : _name(std::move(name)), _parent(parent), _isActive(!parent || parent->_isActive) {}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetActive(bool active) {
  if (std::exchange(_isActiveSelf, active) == active) return;
  InvalidateParentLayout();
  SyncActive();
}

void SceneObject::Destroy(float delaySeconds) {
  if (!_parent) throw std::logic_error("A root cannot be destroyed");
  // `DueAfter` takes off a small tolerance: at time 10, no delay gives 9.9999, which is due at
  // this frame's end. A second call adds an entry that is skipped once the handle has expired.
  Runtime::Current().scene()._doomed.push_back({this, DueAfter(delaySeconds)});
}

SceneObject& SceneObject::AddChild(std::string name) {
  _transform.InvalidateLayout();
  return *_children.emplace_back(new SceneObject(std::move(name), this));
}

SceneObject& SceneObject::AddChild(std::string name, const Builder& build) {
  SceneObject& child = AddChild(std::move(name));
  // While held back the child is inactive, so `Attach` stores its components without creating
  // them. The active flag can be set directly, as there is nothing in the child yet to be told.
  child._isHeldBack = true;
  child._isActive = false;
  try {
    build(child);
  } catch (...) {
    // The child stays held back until it is destroyed, so its components get neither `OnCreate`
    // nor `OnDestroy`.
    child.Destroy();
    throw;
  }
  child._isHeldBack = false;
  child.SyncActive();
  return child;
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
  if (&parent == _parent) return;
  // `IsWithin` also holds for the object itself, so this refuses every move that would close a
  // loop.
  if (!_parent || parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot move below " + parent.Path());

  // The world pose must be read before the move, while it still follows from the old parent. The
  // scale is already worked out against the new one.
  const Vec3 position = _transform.position();
  const Quat rotation = _transform.rotation();
  const Vec3 scale = ScaleUnder(parent._transform, WorldScale(_transform), _transform.localScale());

  // `Detach` finds the object through `_parent` and marks the old parent's layout, so it must run
  // before `_parent` changes. The call after it marks the new parent's.
  parent._children.push_back(Detach());
  _parent = &parent;
  _transform.MarkStale();
  InvalidateParentLayout();
  if (keep == Keep::WorldPose) _transform.SetPosition(position).SetRotation(rotation).SetLocalScale(scale);
  SyncActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindObject(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (SceneObject* found = child->FindObject(name)) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Shifts those in between by one and keeps their order. In A B C D, moving A to 2 gives B C A D,
  // and moving D to 1 gives A D B C.
  if (from < to) std::rotate(from, from + 1, to + 1);
  if (to < from) std::rotate(to, from, from + 1);
  InvalidateParentLayout();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void SceneObject::Visit(const std::function<void(const SceneObject&)>& visit) const {
  visit(*this);
  for (const auto& child : _children) child->Visit(visit);
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned) {
  Component& component = *_components.emplace_back(std::move(owned));
  // Set first, because `Create` and `SyncRunning` both ask the object whether it is active.
  component._object = this;
  if (auto* drawable = dynamic_cast<Drawable*>(&component)) _drawables.push_back(drawable);
  component.Create();
  component.SyncRunning();
  return component;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  InvalidateParentLayout();
  const auto place = _parent->_children.begin() + SiblingIndex();
  // Moved out before the erase, which would otherwise destroy this object. `_parent` still names
  // the old parent; the caller sets a new one or drops the object.
  std::unique_ptr<SceneObject> self = std::move(*place);
  _parent->_children.erase(place);
  return self;
}

// The flags change first and the calls follow. A call may activate or deactivate again, so each looks at the flags
// anew.
void SceneObject::SyncActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  // A component added during these calls is not in the list; `Attach` brings it to life itself.
  for (Component* component : affected) component->Create();
  for (Component* component : affected) component->SyncRunning();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
  const bool isActive = _isActiveSelf && !_isHeldBack && (!_parent || _parent->_isActive);
  // An unchanged flag ends the descent, since everything below depends on it. A child switched off
  // by itself thus keeps its subtree untouched when its parent is activated.
  if (std::exchange(_isActive, isActive) == isActive) return;
  for (const auto& component : _components) {
    // The flag is already false here, so an `OnDisable` that follows cannot start a new routine.
    if (!isActive) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->SpreadActive(affected);
}

void SceneObject::InvalidateParentLayout() {
  if (_parent) _parent->_transform.InvalidateLayout();
}

void SceneObject::Dismantle() {
  // Forces the subtree inactive, so what runs is disabled before anything gets `OnDestroy`. The
  // flag stays set, and a `SetActive` from those calls cannot revive it.
  _isHeldBack = true;
  SyncActive();
  for (Component* component : FindAllBelow<Component>()) component->Dismantle();
}

void SceneObject::ExpireHandles() {
  // Covers the whole subtree, because everything below is freed together with this object.
  Expire();
  _transform.Expire();
  for (const auto& component : _components) component->ExpireHandles();
  for (const auto& child : _children) child->ExpireHandles();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

}  // namespace engine
