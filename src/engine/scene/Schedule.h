#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Fwd.h"
#include "engine/scene/Routine.h"

namespace engine {

/// The time at which a wait that begins now is over. A whole number of frames must not miss it by a rounding error.
double DueAfter(float seconds);

/// The routines and delayed calls that wait for their time.
class Schedule {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAllOf(const Component& owner);
  void CallAfter(Component& owner, float seconds, std::function<void()> call);

  /// A routine takes at most one step between two of these.
  void BeginFrame() { ++_frame; }
  /// Gives whether any routine stepped or any call was made.
  bool Step(double now);
  /// The earliest time at which a routine or a call waits.
  double NextDue() const;

 private:
  struct Running {
    Handle<Component> owner;
    Routine routine;
    bool isRunning = true;
    double due = 0;
    std::uint64_t lastFrame = 0;
  };

  struct DelayedCall {
    Handle<Component> owner;
    double due;
    std::function<void()> call;
  };

  void Resume(Running& running) const;
  bool StepRoutines(double now);
  bool MakeDueCalls(double now);

  std::vector<std::shared_ptr<Running>> _routines;
  std::vector<DelayedCall> _calls;
  std::uint64_t _frame = 0;
};

}  // namespace engine
