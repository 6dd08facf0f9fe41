#pragma once

#include <string>

namespace bench {

/// Something measured, and the most that it may be.
struct Figure {
  std::string name;
  double value;
  double limit;
  std::string unit = {};
  std::string remark = {};

  bool IsWithinLimit() const { return value <= limit; }
};

/// Keeps the figure for the table at the end of the run.
void Record(Figure figure);
void PrintFigures();
bool AreAllWithinLimits();

}  // namespace bench
