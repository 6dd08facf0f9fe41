#pragma once

#include <thread>

namespace platform {

/// From this call on, SIGHUP, SIGINT and SIGTERM ask the program to end in order, however long before the main loop
/// they come: the program calls it first of all. Called again, it forgets those that came before.
void QuitOnSignals();
/// Whether one of those signals has come since. The main loop and the message window both ask.
bool IsAskedToQuit();

/// Wakes the main thread from a wait for events when one of those signals comes. A handler may do little more than
/// write to a pipe, so a thread that waits on the pipe posts the event that ends the wait.
class SignalAlarm final {
 public:
  SignalAlarm();
  SignalAlarm(const SignalAlarm&) = delete;
  ~SignalAlarm();

  /// Safe in a signal handler, and never waits. Without an alarm it does nothing, and when the pipe is full it need
  /// not: the watcher has a ring to read already.
  static void Ring();

 private:
  std::thread _watcher;
};

}  // namespace platform
