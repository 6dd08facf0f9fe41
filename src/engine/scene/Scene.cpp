/*
 * Drives the components of two object trees through each frame. `BeginFrame` clears the update
 * list and adds those that start, `Run` walks it once per phase, and `EndFrame` destroys what is
 * due after the last phase. The list holds handles that `Run` follows unchecked, so starting and
 * destroying must stay at the two ends of the frame. `NextDue` reads the same lists to tell how
 * long the game may rest.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/scene/Failures.h"
#include "engine/system/Application.h"

namespace engine {

Scene::Scene() : _root(MakeRoot("Scene")), _overlay(MakeRoot("Overlay")) {}

std::unique_ptr<SceneObject> Scene::MakeRoot(std::string name) {
  std::unique_ptr<SceneObject> root(new SceneObject(std::move(name), nullptr));
  root->transform().SetSizeDelta(kScreenSize).SetAnchoredPosition(kScreenSize / 2.0f);
  return root;
}

bool Scene::BeginFrame() {
  _schedule.BeginFrame();
  // Removing empty handles here is what lets `Enlist` and `Run` follow the rest without a check. A
  // component that declines all three phases is known only after its default calls have run, so it
  // leaves at a later frame's beginning.
  std::erase_if(_updating,
                [](const Handle<Component>& component) { return !component || DeclinesEveryUpdate(*component); });
  return StartNewComponents();
}

bool Scene::StartNewComponents() {
  bool hasStarted = false;
  // Takes the list away before the loop, because `OnStart` may enable other components and queue
  // them. Those wait for the next frame, as do the ones put back for the pause.
  for (const Handle<Component>& component : std::exchange(_awaitingStart, {})) {
    // One disabled before its start is dropped here; `SyncRunning` queues it again when it is next
    // enabled.
    if (!component || !component->IsRunning() || component->_isStarted) continue;
    if (IsHeldByPause(*component)) {
      _awaitingStart.push_back(component);
      continue;
    }
    // Set before `OnStart`, so that disabling and enabling itself in there does not queue it
    // again.
    component->_isStarted = true;
    hasStarted = true;
    Enlist(*component);
    Contain(component.get(), [&] { component->OnStart(); });
  }
  return hasStarted;
}

void Scene::Enlist(Component& component) {
  const auto turnOf = [](const Handle<Component>& each) {
    return std::pair(each->UpdateOrder(), each->_creationIndex);
  };
  // Sorted by update order, then creation index. With (0, 3), (0, 7) and (5, 1) in the list, a new
  // (0, 5) goes between the first two.
  _updating.insert(std::ranges::upper_bound(_updating, turnOf(component), {}, turnOf), component);
}

// The list changes only in `BeginFrame`, and nothing is destroyed before the frame's last call.
void Scene::Run(Component::Phase phase, void (Component::*call)()) {
  Runtime& runtime = Runtime::Current();
  for (const Handle<Component>& handle : _updating) {
    Component& component = *handle;
    // Checked at each turn, since a call made earlier in this phase may have disabled this
    // component.
    if (component.Declines(phase) || !component.IsRunning() || IsHeldByPause(component)) continue;
    // Asked before the call, which may itself change the answer.
    const bool isMoving = IsMoving(component);
    // Clears reads left from before, those in `IsMoving` included, so that the check below sees
    // this call's alone.
    runtime.TakeClockRead();
    Contain(&component, [&] { (component.*call)(); });
    if (runtime.TakeClockRead() && !isMoving) ReportStillClockReader(component);
  }
}

// A rest would stop such a count where it stands: said once per component, so that the log stays readable.
void Scene::ReportStillClockReader(Component& component) {
  if (std::exchange(component._isToldOfClock, true)) return;
  ReportFailure(&component, "updating",
                "it read the clock while it said it was not moving, so a rest would stop what it counts");
}

bool Scene::IsMoving(const Component& component) {
  bool isMoving = true;
  Contain(&component, "saying whether it moves", [&] { isMoving = component.IsMoving(); });
  return isMoving;
}

bool Scene::DeclinesEveryUpdate(const Component& component) {
  using enum Component::Phase;
  return component.Declines(Update) && component.Declines(Simulate) && component.Declines(LateUpdate);
}

bool Scene::IsHeldByPause(const Component& component) const {
  return Application::IsPaused() && !component.object().IsWithin(*_overlay);
}

bool Scene::EndFrame(double now) {
  Run(Component::Phase::LateUpdate, &Component::OnLateUpdate);
  return DestroyDue(now);
}

double Scene::NextDue(double now) const {
  const auto isWaiting = [this](const Handle<Component>& component) {
    return component && component->IsRunning() && !IsHeldByPause(*component);
  };
  if (std::ranges::any_of(_awaitingStart, isWaiting)) return now;
  const auto isMoving = [&](const Handle<Component>& component) {
    // The cheap checks go first, so that game code is asked only for a component that would get a
    // turn.
    return isWaiting(component) && !DeclinesEveryUpdate(*component) && IsMoving(*component);
  };
  if (std::ranges::any_of(_updating, isMoving)) return now;
  double due = Time::kNever;
  for (const Doomed& doomed : _doomed) {
    // An empty handle belongs to an object already gone, perhaps along with its parent. With
    // objects due at 12.5 and 11, the result is 11.
    if (doomed.object) due = std::min(due, doomed.due);
  }
  return due;
}

// Destroying one object may doom more, which go in the same frame.
bool Scene::DestroyDue(double now) {
  bool hasDestroyed = false;
  // Goes by index and reads the size anew, because `OnDestroy` may add to `_doomed` and move its
  // storage.
  for (std::size_t i = 0; i < _doomed.size(); ++i) {
    SceneObject* object = _doomed[i].object.get();
    if (!object || _doomed[i].due > now) continue;
    // The last calls come while handles still work. Expiring them then empties any other entry for
    // this object or those below it, and dropping the pointer that `Detach` returns frees the
    // whole subtree.
    object->Dismantle();
    object->ExpireHandles();
    object->Detach();
    hasDestroyed = true;
  }
  std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
  return hasDestroyed;
}

void Scene::AnnouncePause(bool paused) {
  // Walks a copy, so the calls may change the tree. The pointers hold because destroying waits for
  // the frame's end.
  for (Component* component : CreatedComponents()) {
    if (component->IsRunning()) Contain(component, [&] { component->OnApplicationPause(paused); });
  }
}

void Scene::AnnounceQuit() {
  std::vector<Component*> components = CreatedComponents();
  // Stable, because the list arrives in creation order and equal quit orders must keep it.
  std::ranges::stable_sort(components, {}, &Component::QuitOrder);
  for (Component* component : components) {
    if (component->IsRunning()) Contain(component, [&] { component->OnApplicationQuit(); });
  }
}

void Scene::Dismantle() {
  // Both trees get their last calls before either loses its handles, so an `OnDestroy` in one can
  // still reach the other.
  _overlay->Dismantle();
  _root->Dismantle();
  _overlay->ExpireHandles();
  _root->ExpireHandles();
}

std::vector<Component*> Scene::CreatedComponents() const {
  std::vector<Component*> components = _root->FindAllBelow<Component>();
  std::ranges::copy(_overlay->FindAllBelow<Component>(), std::back_inserter(components));
  // Goes before the sort: a component not yet created still has index 0, which the first created
  // one has too.
  std::erase_if(components, [](const Component* component) { return !component->_isCreated; });
  std::ranges::sort(components, {}, &Component::_creationIndex);
  return components;
}

}  // namespace engine
