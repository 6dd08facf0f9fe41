#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Handle.h"

// The rule for a failure in game code, the same everywhere. Each call that the engine makes into game code (a
// component's lifecycle and updates, a routine, a delayed call, a tween, a trigger, a pointer event, a drawing) and
// each handler of a broadcast (the message bus, `Tweens::AllKilled`) runs contained: whatever it throws is reported and
// counted once, in `Runtime::failureCount`, and the calls after it go on. Within game code an exception leaves through
// its caller, up to the nearest contained call.

namespace engine {

/// What the exception being handled says: its message, or its type when it is not a `std::exception`. Only for a
/// handler's body.
std::string DescribeCurrentException();

/// Counts a failure that was contained.
void CountFailure();

/// Runs the call contained, for a caller that reports the failure in its own words: it gets what was thrown, which
/// has been counted.
template <class Call>
std::optional<std::string> ContainedFailureOf(Call&& call) {
  try {
    call();
    return std::nullopt;
  } catch (...) {
    CountFailure();
    return DescribeCurrentException();
  }
}

/// Logs the failure with its owner's place in the scene.
void LogFailure(const Tracked* owner, std::string_view what);

/// Runs the call contained, and logs what it threw with its owner's place. The owner must outlive the call.
template <class Call>
void Contain(const Tracked* owner, Call&& call) {
  if (const std::optional<std::string> failure = ContainedFailureOf(call)) LogFailure(owner, *failure);
}

}  // namespace engine
