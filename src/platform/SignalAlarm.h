#pragma once

#include <thread>

namespace platform {

/// Wakes the main thread from a wait for events when a signal comes. A handler may do little more than write to a
/// pipe, so a thread that waits on the pipe posts the event that ends the wait.
class SignalAlarm final {
 public:
  SignalAlarm();
  SignalAlarm(const SignalAlarm&) = delete;
  ~SignalAlarm();

  /// Safe in a signal handler. Without an alarm, or when the pipe is full, it does nothing.
  static void Ring();

 private:
  std::thread _watcher;
};

}  // namespace platform
