#pragma once

#include <string>

namespace com::Vantrel {

/// The saved position as hints and videos report it. Levels count from 1, so the first two positions both give 1.
struct MainMission {
  static MainMission Current();

  std::string name() const;

  int level = 1;
  int attempt = 1;
};

}  // namespace com::Vantrel
