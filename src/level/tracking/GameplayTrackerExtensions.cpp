/*
 * Computes per-level figures by filtering the records down to one level id and then counting or
 * summing what is left. The averages share PerAttempt, which handles a level without records. Each
 * call scans the records afresh and keeps nothing between calls.
 */
#include "level/tracking/GameplayTrackerExtensions.h"

#include <algorithm>
#include <iterator>

namespace com::Vantrel::GameplayTrackerExtensions {
namespace {

float PerAttempt(float total, const std::vector<PlayRecord>& attempts) {
  // Without attempts this would be 0 / 0, which is NaN for floats.
  return attempts.empty() ? 0 : total / static_cast<float>(attempts.size());
}

}  // namespace

std::vector<std::string> GetAllLevels(std::span<const PlayRecord> records) {
  std::vector<std::string> levels;
  for (const PlayRecord& record : records) {
    // The linear search keeps the ids in order of first appearance, which a sorted set would lose.
    if (std::ranges::find(levels, record.levelId) == levels.end()) levels.push_back(record.levelId);
  }
  return levels;
}

std::vector<PlayRecord> TotalAttempts(std::span<const PlayRecord> records, std::string_view levelId) {
  std::vector<PlayRecord> attempts;
  std::ranges::copy_if(records, std::back_inserter(attempts),
                       [&](const PlayRecord& record) { return record.levelId == levelId; });
  return attempts;
}

float SuccessPercentage(std::span<const PlayRecord> records, std::string_view levelId) {
  const std::vector<PlayRecord> attempts = TotalAttempts(records, levelId);
  // Three wins in four attempts give 3 / 4 = 0.75. The cast keeps the division from being done on
  // integers.
  return PerAttempt(static_cast<float>(std::ranges::count_if(attempts, &PlayRecord::isWin)), attempts);
}

float AverageTime(std::span<const PlayRecord> records, std::string_view levelId) {
  const std::vector<PlayRecord> attempts = TotalAttempts(records, levelId);
  return PerAttempt(TotalTime(attempts), attempts);
}

float TotalTime(std::span<const PlayRecord> records) {
  float total = 0;
  for (const PlayRecord& record : records) total += record.timeElapsed;
  return total;
}

}  // namespace com::Vantrel::GameplayTrackerExtensions
