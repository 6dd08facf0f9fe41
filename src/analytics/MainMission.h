#pragma once

#include <string>

namespace com::Vantrel {

/// The saved position as hints and videos report it. Levels count from 1, so the first two positions both give 1.
/// The report of extra moves builds its own from the stored number as it is, 0 on the first board. Each report goes on
/// sending the numbers it always has: making them agree would break the series that the publisher already holds.
struct MainMission {
  static MainMission Current();

  std::string name() const;

  int level = 1;
  int attempt = 1;
};

}  // namespace com::Vantrel
