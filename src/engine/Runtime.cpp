/*
 * Drives one game: Step advances the clock and runs the scene, triggers, input, schedule and
 * tweens in a fixed order. NextDue tells from the last step and the waiting work when another step
 * is needed, and Rest moves the clock up to that point without a frame.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/draw/DrawList.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/triggers/TriggerWorld.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {
namespace {

// Caps a step's time: after a stall of 0.5 seconds the game moves on by only 0.1.
constexpr float kLongestFrame = 0.1f;

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(Host host)
    : _host(std::move(host)),
      _random(_host.seed),
      _tweens(std::make_unique<TweenPlayer>()),
      _triggers(std::make_unique<TriggerWorld>()),
      _input(std::make_unique<InputRouter>()),
      _scene(std::make_unique<Scene>()) {
  // Throwing here leaves the running game current, because the destructor of a half-built runtime
  // does not run.
  if (current) throw std::logic_error("Another game is still running");
  current = this;
}

Runtime::~Runtime() {
  // The scene is taken down while this runtime is still current, so components can reach the
  // engine as they go.
  _scene->Dismantle();
  _scene.reset();
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("No game is running");
  return *current;
}

Runtime* Runtime::CurrentOrNull() { return current; }

void Runtime::Step(float seconds) {
  _realDelta = std::clamp(seconds, 0.0f, kLongestFrame);
  _delta = IsPaused() ? 0 : _realDelta;
  _now += _delta;

  // A press or an update can pause the application, so each step asks anew.
  bool isBusy = _scene->BeginFrame();
  if (!IsPaused()) isBusy |= _triggers->Step();
  isBusy |= _input->Deliver();
  _scene->Update();
  if (!IsPaused()) isBusy |= _scene->schedule().Step(_now);
  if (!IsPaused()) isBusy |= _tweens->Step(_delta);
  _scene->Simulate();
  isBusy |= _scene->EndFrame(_now);
  _wasBusy = isBusy;
}

double Runtime::NextDue() const {
  if (_wasBusy || _input->HasWork()) return _now;
  double due = _scene->NextDue(_now);
  if (!IsPaused() && due > _now) {
    // News in the triggers asks for a step at once; otherwise the earliest date wins.
    due = _triggers->HasNews() ? _now : std::min({due, _scene->schedule().NextDue(), _tweens->NextDue(_now)});
  }
  return std::max(due, _now);
}

// A rest never passes what is due, so the only tweens that it can reach are waiting out their delays.
void Runtime::Rest(double seconds) {
  if (IsPaused()) return;
  // With the clock at 10 and the next date at 10.5, a rest of 2 seconds ends at 10.5. Negative
  // seconds count as 0.
  const double until = std::min(_now + std::max(seconds, 0.0), NextDue());
  _tweens->Wait(static_cast<float>(until - _now));
  _now = until;
}

bool Runtime::StepBeforeRest(float seconds, DrawList& picture) {
  // Copied first, because Draw rebuilds the list in place.
  const DrawList before = picture;
  Step(seconds);
  Draw(picture);
  if (picture == before) return false;
  CountFailure();
  LogError("The picture changed while nothing was due: a component counts time but does not say when it is due");
  return true;
}

void Runtime::Draw(DrawList& list) const { list.Build(_scene->root(), _scene->overlay()); }

void Runtime::Quit() {
  if (std::exchange(_hasQuit, true)) return;
  _scene->AnnounceQuit();
  _host.store.Flush();
}

void Runtime::SetPaused(PauseReason reason, bool paused) {
  const bool wasPaused = IsPaused();
  // One bit per reason, so the game resumes only when the last reason is lifted. With bits 0 and 1
  // set the value is 3; clearing bit 0 leaves 2, still paused, and nothing is announced.
  const unsigned bit = 1u << static_cast<unsigned>(reason);
  _pauseReasons = paused ? _pauseReasons | bit : _pauseReasons & ~bit;
  if (IsPaused() != wasPaused) _scene->AnnouncePause(IsPaused());
  if (paused) _host.store.Flush();
}

}  // namespace engine
