#pragma once

#include <string>
#include <string_view>

#include "engine/base/Handle.h"

namespace engine {

/// Logs the failure with its owner's place in the scene, and counts it.
void ReportFailure(const Tracked* owner, std::string_view what);

/// What the exception being handled says: its message, or its type when it is not a `std::exception`. Only for a
/// handler's body.
std::string DescribeCurrentException();

/// Runs a call into game code so that a failure in it does not end the frame, whatever it throws. The owner must
/// outlive the call.
template <class Call>
void Contain(const Tracked* owner, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportFailure(owner, DescribeCurrentException());
  }
}

}  // namespace engine
