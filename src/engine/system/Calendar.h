#pragma once

#include <chrono>

namespace engine {

/// Wall-clock time where the player is.
using LocalTime = std::chrono::local_seconds;

class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual LocalTime Now() const = 0;
};

/// The time on the running game's calendar.
LocalTime LocalNow();

}  // namespace engine
