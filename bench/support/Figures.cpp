/*
 * Collects figures in a list for the whole process, prints them as a table in the order they came,
 * and tells whether all kept their limits.
 */
#include "bench/support/Figures.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace bench {
namespace {

constexpr char kRow[] = "{:<52}{:>12}{:>12}  {:<6}{}\n";

std::vector<Figure> figures;

// Three significant digits: 0.8123 gives 0.812, and 1234.5 gives 1.23e+03.
std::string Amount(double value, const std::string& unit) { return fmt::format("{:.3g} {:<2}", value, unit); }

}  // namespace

void Record(Figure figure) { figures.push_back(std::move(figure)); }

void PrintFigures() {
  fmt::print("\n");
  fmt::print(kRow, "", "measured", "limit   ", "", "");
  for (const Figure& figure : figures) {
    fmt::print(kRow, figure.name, Amount(figure.value, figure.unit), Amount(figure.limit, figure.unit),
               figure.IsWithinLimit() ? "ok" : "OVER", figure.remark);
  }
}

// True also when nothing was recorded.
bool AreAllWithinLimits() { return std::ranges::all_of(figures, &Figure::IsWithinLimit); }

}  // namespace bench
