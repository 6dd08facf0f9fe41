#pragma once

#include <string>

#include "bench/support/Process.h"

namespace bench {

/// How often a program's threads, all of them, have woken since this was made: its context switches, of a thread that
/// waited and of one that was put aside alike. A thread that ends between two looks counts with what it had at the
/// last, so look often where threads come and go.
class WakeUps final {
 public:
  explicit WakeUps(const Process& program);

  /// Looks again, and gives the wake-ups since the making.
  long Look();
  /// Of the last look, by the threads' names, each with its wake-ups a second over `seconds`, the most first.
  std::string ByThread(double seconds) const;

 private:
  /// Of a thread at the last look. One that came after the making counts from nothing.
  long Since(pid_t id, const Process::Thread& thread) const;

  const Process& _program;
  std::map<pid_t, Process::Thread> _first;
  std::map<pid_t, Process::Thread> _last;
};

}  // namespace bench
