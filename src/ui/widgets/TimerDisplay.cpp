/*
 * Builds clock text by walking through a format, replacing the letter pairs that name a time
 * component and copying the rest, then hands it to the text if one is set.
 */
#include "ui/widgets/TimerDisplay.h"

#include <optional>

#include "engine/canvas/Text.h"

namespace com::Vantrel {
namespace {

constexpr long long kSecondsPerHour = 3600;

/// The value of the time's component that two letters of a format name, if they name one.
std::optional<long long> ComponentValue(std::string_view name, long long seconds) {
  // Whole days drop out: 90000 s is 25 hours and gives 1.
  if (name == "hh") return seconds / kSecondsPerHour % 24;
  if (name == "mm") return seconds / 60 % 60;
  if (name == "ss") return seconds % 60;
  return std::nullopt;
}

std::string FormatTimeSpan(long long seconds, std::string_view format) {
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (const auto component = ComponentValue(format.substr(i, 2), seconds)) {
      text += fmt::format("{:02}", *component);
      // Skips the pair's second letter; the loop itself steps past the first.
      ++i;
    } else {
      // The backslash is dropped and the character after it copied, unless it ends the format,
      // where it is copied itself.
      if (format[i] == '\\' && i + 1 < format.size()) ++i;
      text += format[i];
    }
  }
  return text;
}

}  // namespace

void TimerDisplay::SetTime(float seconds) {
  _currentTimeSeconds = seconds;
  Init();
}

void TimerDisplay::Init() {
  if (!_references.timerText) return;
  // The sign and the fraction are dropped, so -75.9 shows as 01:15.
  const auto seconds = static_cast<long long>(std::abs(_currentTimeSeconds));
  const std::string_view usual = _config.showHours && seconds >= kSecondsPerHour ? R"(hh\:mm\:ss)" : R"(mm\:ss)";
  _references.timerText->SetText(FormatTimeSpan(seconds, _config.format.empty() ? usual : _config.format));
}

}  // namespace com::Vantrel
