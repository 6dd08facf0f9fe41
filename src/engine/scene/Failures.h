#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Handle.h"

// The rule for a failure in game code, the same everywhere. Each call that the engine makes into game code (a
// component's lifecycle and updates, a routine, a delayed call, a tween, a trigger, a pointer event, a drawing) and
// each handler of a broadcast (the message bus, `Tweens::AllKilled`) runs contained: whatever it throws is reported
// once, counted in `Runtime::failureCount` and logged with its owner's place, and the calls after it go on. Within
// game code an exception leaves through its caller, up to the nearest contained call.

namespace engine {

/// What the exception being handled says: its message, or its type when it is not a `std::exception`. Only for a
/// handler's body.
std::string DescribeCurrentException();

/// Counts the failure and logs it with its owner's place and, when the caller tells it, what was being done.
void ReportFailure(const Tracked* owner, std::string_view doing, std::string_view what);

/// Runs the call contained, for an owner that was `doing` it. It returns what was thrown, already reported, for a
/// caller that also keeps its own account of it. The owner must outlive the call.
template <class Call>
std::optional<std::string> Contain(const Tracked* owner, std::string_view doing, Call&& call) {
  try {
    call();
    return std::nullopt;
  } catch (...) {
    std::string what = DescribeCurrentException();
    ReportFailure(owner, doing, what);
    return what;
  }
}

/// The same, for a call that is all that its owner was doing.
template <class Call>
std::optional<std::string> Contain(const Tracked* owner, Call&& call) {
  return Contain(owner, {}, std::forward<Call>(call));
}

}  // namespace engine
