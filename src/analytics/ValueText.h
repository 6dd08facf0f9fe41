#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/ParamDictionary.h"

// The text forms of values in events and in the save. None depends on the player's locale.
namespace com::Vantrel {

std::string AsText(int number);
/// As few digits as read back the same: "0.5", "1".
std::string AsText(float number);
/// "True" or "False".
std::string AsText(bool flag);

/// Null for a missing text.
ParamValue TextOrNull(const std::optional<std::string>& text);

/// "2026-03-14 09:00:00".
std::string DateTimeText(engine::LocalTime time);
/// Empty for any other form, and for a date or time that does not exist.
std::optional<engine::LocalTime> ParseDateTime(std::string_view text);

}  // namespace com::Vantrel
