/*
 * Turns values into fixed text and reads dates back. DateTimeText and ParseDateTime share one
 * form, so what the first writes for a four-digit year the second accepts. Parsing checks the
 * shape first, then takes the numbers from left to right, and last checks that the date and time
 * exist.
 */
#include "analytics/ValueText.h"

#include <charconv>

#include <fmt/compile.h>

namespace com::Vantrel {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kDateTimeShape = "0000-00-00 00:00:00";

// Each '0' in the shape stands for a digit and other characters must match exactly; a text of
// another length fails too.
bool HasDateTimeShape(std::string_view text) {
  return std::ranges::equal(text, kDateTimeShape, [](char actual, char expected) {
    return expected == '0' ? actual >= '0' && actual <= '9' : actual == expected;
  });
}

/// Reads the digits at the front of the text, and drops them with the separator after them.
int TakeNumber(std::string_view& text) {
  int number = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
  // The last number has no separator after it, so the cut is capped at what is left.
  text.remove_prefix(std::min<std::size_t>(end - text.data() + 1, text.size()));
  return number;
}

}  // namespace

std::string AsText(int number) { return fmt::to_string(number); }

std::string AsText(float number) { return fmt::to_string(number); }

std::string AsText(bool flag) { return flag ? "True" : "False"; }

ParamValue TextOrNull(const std::optional<std::string>& text) { return text ? ParamValue(*text) : NullValue(); }

std::string DateTimeText(engine::LocalTime time) {
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  return fmt::format(FMT_COMPILE("{:04}-{:02}-{:02} {:02}:{:02}:{:02}"), static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<engine::LocalTime> ParseDateTime(std::string_view text) {
  if (!HasDateTimeShape(text)) return std::nullopt;
  // Braces make the three calls run left to right, which parentheses would not guarantee; each
  // call shortens the text.
  const chrono::year_month_day date{chrono::year(TakeNumber(text)), chrono::month(TakeNumber(text)),
                                    chrono::day(TakeNumber(text))};
  const chrono::hours hours(TakeNumber(text));
  const chrono::minutes minutes(TakeNumber(text));
  const chrono::seconds seconds(TakeNumber(text));
  const bool isOnTheClock = hours < chrono::days(1) && minutes < chrono::hours(1) && seconds < chrono::minutes(1);
  // "2026-02-30 09:00:00" has the right shape but fails date.ok(), and a time of "24:00:00" fails
  // the clock check.
  if (!date.ok() || !isOnTheClock) return std::nullopt;
  return chrono::local_days(date) + hours + minutes + seconds;
}

}  // namespace com::Vantrel
