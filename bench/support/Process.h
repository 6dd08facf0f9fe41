#pragma once

#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

#include "bench/support/Timing.h"

namespace bench {

/// Another program, which runs for as long as this lives.
class Process final {
 public:
  /// `command` may begin with settings for its environment: "NAME=value".
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  ~Process();

  /// Of the processor time of all its threads.
  Stopwatch StartStopwatch() const;
  /// The most that it has had resident. Throws when it has ended.
  double PeakMegabytes() const;

  /// One of its threads, as the kernel counts it.
  struct Thread {
    std::string name;
    long switches;  ///< off the processor, by waiting or by being put aside: each ends a wake-up
  };
  /// Those that run now, by id.
  std::map<pid_t, Thread> Threads() const;

 private:
  pid_t _id = 0;
};

}  // namespace bench
