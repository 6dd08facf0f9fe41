#pragma once

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace bench {

/// By default the processor time of this thread, which leaves out waiting for the disk and for other programs.
class Stopwatch final {
 public:
  explicit Stopwatch(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) : _clock(clock), _start(Now()) {}

  double milliseconds() const { return Now() - _start; }

 private:
  double Now() const {
    timespec now{};
    clock_gettime(_clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  }

  clockid_t _clock;
  double _start;
};

class Samples final {
 public:
  void Add(double value) { _values.push_back(value); }

  std::size_t count() const { return _values.size(); }
  double Median() const { return Percentile(50); }

  double Percentile(double percent) const {
    if (_values.empty()) throw std::logic_error("Nothing was measured");
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    return sorted[static_cast<std::size_t>((sorted.size() - 1) * percent / 100)];
  }

 private:
  std::vector<double> _values;
};

}  // namespace bench
