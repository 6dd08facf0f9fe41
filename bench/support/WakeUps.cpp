/*
 * Compares two snapshots of a program's threads, the one from the making and the latest, and
 * reports the difference as a total or by name.
 */
#include "bench/support/WakeUps.h"

#include <algorithm>

#include <fmt/format.h>

namespace bench {

WakeUps::WakeUps(const Process& program) : _program(program), _first(program.Threads()), _last(_first) {}

long WakeUps::Look() {
  // Overwrites the threads that still run and leaves the ended ones with their last counts.
  for (auto& [id, thread] : _program.Threads()) _last.insert_or_assign(id, std::move(thread));
  long total = 0;
  for (const auto& [id, thread] : _last) total += Since(id, thread);
  return total;
}

long WakeUps::Since(pid_t id, const Process::Thread& thread) const {
  const auto first = _first.find(id);
  // A thread that went from 40 switches to 55 gives 15; a new one with 55 gives 55.
  return thread.switches - (first == _first.end() ? 0 : first->second.switches);
}

std::string WakeUps::ByThread(double seconds) const {
  std::map<std::string, long> byName;
  // Threads that share a name are added up.
  for (const auto& [id, thread] : _last) byName[thread.name] += Since(id, thread);
  std::vector<std::pair<std::string, long>> sorted(byName.begin(), byName.end());
  std::ranges::sort(sorted, std::ranges::greater(), &std::pair<std::string, long>::second);
  std::string text;
  for (const auto& [name, count] : sorted) {
    if (count > 0) text += fmt::format("{}{} {:.1f}", text.empty() ? "" : ", ", name, count / seconds);
  }
  return text.empty() ? "none" : text;
}

}  // namespace bench
