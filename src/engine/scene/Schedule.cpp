#include "engine/scene/Schedule.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Failures.h"
#include "engine/system/Time.h"

namespace engine {

double DueAfter(float seconds) {
  constexpr double kTolerance = 1e-4;
  // Not `Time::Now`, which notes a read of the clock: a wait is no count of the caller's own.
  return Runtime::Current().now() + seconds - kTolerance;
}

RoutineHandle Schedule::Start(Component& owner, Routine routine) {
  const auto running = std::make_shared<Running>(owner, std::move(routine));
  _routines.push_back(running);
  Resume(*running);
  return RoutineHandle(std::shared_ptr<bool>(running, &running->isRunning));
}

void Schedule::StopAllOf(const Component& owner) {
  for (const auto& running : _routines) {
    if (running->owner.get() == &owner) running->isRunning = false;
  }
}

void Schedule::CallAfter(Component& owner, float seconds, std::function<void()> call) {
  _calls.push_back({owner, DueAfter(seconds), std::move(call)});
}

bool Schedule::Step(double now) {
  const bool hasStepped = StepRoutines(now);
  return MakeDueCalls(now) || hasStepped;
}

double Schedule::NextDue() const {
  double due = Time::kNever;
  for (const auto& running : _routines) {
    if (running->isRunning) due = std::min(due, running->due);
  }
  for (const DelayedCall& call : _calls) due = std::min(due, call.due);
  return due;
}

// A routine keeps its time on the schedule, so what it reads of the clock is no count of a component that started it.
void Schedule::Resume(Running& running) const {
  Runtime& runtime = Runtime::Current();
  const bool wasClockRead = runtime.TakeClockRead();
  Contain(running.owner.get(), [&] { running.routine.Step(); });
  runtime.TakeClockRead();
  if (wasClockRead) runtime.NoteClockRead();
  if (running.routine.done()) running.isRunning = false;
  running.due = DueAfter(running.routine.waitSeconds());
  running.lastFrame = _frame;
}

// A stopped routine is only marked, because it may be the one that is running. It is freed here, after the loop.
bool Schedule::StepRoutines(double now) {
  bool hasStepped = false;
  for (std::size_t i = 0; i < _routines.size(); ++i) {
    Running& running = *_routines[i];
    if (!running.isRunning || running.lastFrame == _frame || running.due > now) continue;
    Resume(running);
    hasStepped = true;
  }
  std::erase_if(_routines, [](const auto& running) { return !running->isRunning; });
  return hasStepped;
}

bool Schedule::MakeDueCalls(double now) {
  const auto isWaiting = [now](const DelayedCall& call) { return call.due > now; };
  if (std::ranges::all_of(_calls, isWaiting)) return false;

  const auto firstDue = std::stable_partition(_calls.begin(), _calls.end(), isWaiting);
  const std::vector<DelayedCall> dueCalls(std::make_move_iterator(firstDue), std::make_move_iterator(_calls.end()));
  _calls.erase(firstDue, _calls.end());
  for (const DelayedCall& due : dueCalls) {
    if (due.owner) Contain(due.owner.get(), due.call);
  }
  return true;
}

}  // namespace engine
