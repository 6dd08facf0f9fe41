/*
 * Moves a component through its life as its own flag and its object's activity change. `Create`
 * comes first, `SyncRunning` then pairs `OnEnable` with `OnDisable`, and `Dismantle` ends it. Each
 * sets its flag before calling game code, so a nested call finds the new state and does not repeat
 * the step.
 */
#include "engine/scene/Component.h"

#include "engine/Runtime.h"
#include "engine/scene/Failures.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Scene& CurrentScene() { return Runtime::Current().scene(); }

}  // namespace

Transform& Component::transform() const { return _object->transform(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->IsActive()) return {};
  _hasRoutines = true;
  return CurrentScene().schedule().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  // The flag spares a component without routines the search through the schedule.
  if (std::exchange(_hasRoutines, false)) CurrentScene().schedule().StopAllOf(*this);
}

void Component::CallAfter(float seconds, std::function<void()> call) {
  CurrentScene().schedule().CallAfter(*this, seconds, std::move(call));
}

void Component::Create() {
  if (_isCreated || !_object->IsActive()) return;
  _isCreated = true;
  _creationIndex = CurrentScene()._createdCount++;
  Contain(this, [this] { OnCreate(); });
}

void Component::SyncRunning() {
  const bool shouldRun = _isCreated && _enabled && _object->IsActive();
  if (shouldRun == _isRunning) return;
  _isRunning = shouldRun;
  // Disabling and enabling again before the first start queues it twice. `StartNewComponents`
  // skips the second entry through `_isStarted`.
  if (shouldRun && !_isStarted) CurrentScene()._awaitingStart.emplace_back(this);
  Contain(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Dismantle() {
  if (std::exchange(_isCreated, false)) Contain(this, [this] { OnDestroy(); });
}

}  // namespace engine
