#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Handle.h"

// The rule for a failure in game code, the same everywhere. Each call that the engine makes into game code (a
// component's lifecycle and updates, a routine, a delayed call, a tween, a trigger, a pointer event, a drawing) and
// each handler of a broadcast (the message bus, `Tweens::AllKilled`) runs contained: whatever it throws is reported
// once, counted in `Runtime::failureCount` and logged with its owner's place, and the calls after it go on. That report
// is the one account of it. Within game code an exception leaves through its caller, up to the nearest contained call.

namespace engine {

/// What the exception being handled says: its message, or its type when it is not a `std::exception`. Only for a
/// handler's body.
std::string DescribeCurrentException();

/// Counts the failure and logs it with its owner's place: "Failure in PLACE: WHAT", or, when the caller heads it in
/// words of its own, "HEADING: WHAT (in PLACE)".
void ReportFailure(const Tracked* owner, std::string_view heading, std::string_view what);

/// Runs the call contained, for an owner. A caller that says what was being done heads the report with it. The owner
/// must outlive the call.
template <class Call>
void Contain(const Tracked* owner, std::string_view heading, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportFailure(owner, heading, DescribeCurrentException());
  }
}

template <class Call>
void Contain(const Tracked* owner, Call&& call) {
  Contain(owner, {}, std::forward<Call>(call));
}

}  // namespace engine
