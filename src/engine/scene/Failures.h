#pragma once

#include <exception>
#include <string_view>

#include "engine/base/Handle.h"

namespace engine {

/// Logs the failure with its owner's place in the scene, and counts it.
void ReportFailure(const Tracked* owner, std::string_view what);

/// Runs a call into game code so that a failure in it does not end the frame. The owner must outlive the call.
template <class Call>
void Contain(const Tracked* owner, Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    ReportFailure(owner, failure.what());
  }
}

}  // namespace engine
