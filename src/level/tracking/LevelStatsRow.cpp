/*
 * Formats one level's statistics into the four texts of its row. All four text references must be
 * set before Show is called.
 */
#include "level/tracking/LevelStatsRow.h"

#include <chrono>

#include "engine/canvas/Text.h"

namespace com::Vantrel {
namespace {

/// Keeps a nonsensical stored time within what a whole number can hold.
constexpr float kLongestPlayTime = 1e12f;

}  // namespace

std::string FormatPlayTime(float seconds) {
  // The cast drops fractions: 90009.7 becomes 90009, shown as "25:00:09". Negative times and NaN
  // fail the comparison and become 0, and the cap keeps the cast in range, since converting a
  // larger float would be undefined.
  const auto wholeSeconds = static_cast<long long>(seconds > 0 ? std::min(seconds, kLongestPlayTime) : 0);
  const std::chrono::hh_mm_ss time{std::chrono::seconds(wholeSeconds)};
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void LevelStatsRow::Show(const GameplayTrackerPresentation::LevelStats& stats) {
  _references.levelNumber->SetText(std::to_string(stats.levelNumber));
  _references.attempts->SetText(std::to_string(stats.attempts));
  // Rounds to a whole percentage: two wins in three attempts show as "67%".
  _references.successRate->SetText(fmt::format("{:.0f}%", 100 * stats.SuccessRate()));
  _references.totalTime->SetText(FormatPlayTime(stats.totalTimeTaken));
}

}  // namespace com::Vantrel
