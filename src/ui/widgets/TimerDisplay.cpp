#include "ui/widgets/TimerDisplay.h"

#include "engine/canvas/Text.h"

namespace com::Vantrel {
namespace {

constexpr long long kSecondsPerHour = 3600;

std::string FormatTimeSpan(long long seconds, std::string_view format) {
  const std::map<std::string_view, long long> components{
      {"hh", seconds / kSecondsPerHour % 24}, {"mm", seconds / 60 % 60}, {"ss", seconds % 60}};
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (const auto component = components.find(format.substr(i, 2)); component != components.end()) {
      text += fmt::format("{:02}", component->second);
      ++i;
    } else {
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
  const auto seconds = static_cast<long long>(std::abs(_currentTimeSeconds));
  const std::string_view usual = _config.showHours && seconds >= kSecondsPerHour ? R"(hh\:mm\:ss)" : R"(mm\:ss)";
  _references.timerText->SetText(FormatTimeSpan(seconds, _config.format.empty() ? usual : _config.format));
}

}  // namespace com::Vantrel
