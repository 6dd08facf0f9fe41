#pragma once

#include <cstdint>
#include <functional>

#include "engine/Fwd.h"
#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/system/Time.h"

namespace engine {

/// A piece of behaviour on a scene object. An exception out of any of its lifecycle calls is contained and counted.
/// The constructor only stores what it is given: `object()` is known from `OnCreate` on.
class Component : public Tracked {
 public:
  SceneObject& object() const { return *_object; }
  Transform& transform() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  /// True between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return _isRunning; }

  /// Runs the first step at once. The routine ends when the object is deactivated; on an inactive one it never begins.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls once after the delay, also when the object is inactive by then, but not when it is destroyed.
  void CallAfter(float seconds, std::function<void()> call);

 protected:
  /// When the object first becomes active. All that is activated together is created before any of it is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, at the beginning of the first frame after the first `OnEnable`.
  virtual void OnStart() {}
  virtual void OnUpdate() { Decline(Phase::Update); }
  /// After routines and tweens. Animation states, physics and particles move here.
  virtual void OnSimulate() { Decline(Phase::Simulate); }
  virtual void OnLateUpdate() { Decline(Phase::LateUpdate); }
  /// Whether the three calls above change something by themselves in the next frame. While nothing moves and nothing
  /// waits on the engine's clocks, the game rests and steps no frame. What waits a while waits on those clocks
  /// (`CallAfter`, routines, tweens), which know when it is due; this answers only for motion frame by frame. The
  /// default says yes, so that a component that forgets to answer costs a frame each time, never a stall. One that
  /// says no must not read the clock in those calls (`Time::Now`, `Time::Delta`, `Time::RealDelta`): the engine counts
  /// that as a failure. Asked before each of those calls and after each frame, of a running component.
  virtual bool IsMoving() const { return true; }
  virtual void OnDisable() {}
  /// Only after an `OnCreate`.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// Lower numbers go first, equal ones in creation order.
  virtual int UpdateOrder() const { return 0; }
  virtual int QuitOrder() const { return 0; }

 private:
  friend class Scene;
  friend class SceneObject;

  enum class Phase : std::uint8_t { Update = 1, Simulate = 2, LateUpdate = 4 };

  /// Most components have no work per frame. The default calls say so once and are not made again.
  void Decline(Phase phase) { _declinedPhases |= static_cast<std::uint8_t>(phase); }
  bool Declines(Phase phase) const { return _declinedPhases & static_cast<std::uint8_t>(phase); }

  void Create();
  void SyncRunning();
  void Dismantle();
  void ExpireHandles() { Expire(); }

  SceneObject* _object = nullptr;
  std::uint64_t _creationIndex = 0;
  std::uint8_t _declinedPhases = 0;
  bool _isToldOfClock = false;
  bool _enabled = true;
  bool _isCreated = false;
  bool _isStarted = false;
  bool _isRunning = false;
  bool _hasRoutines = false;
};

}  // namespace engine
