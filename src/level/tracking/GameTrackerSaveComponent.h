#pragma once

#include <string_view>
#include <vector>

#include "level/tracking/PlayRecord.h"

/// Keeps the play records in the key-value store, as one JSON text that lists each record's own JSON text.
namespace com::Vantrel::GameTrackerSaveComponent {

inline constexpr std::string_view KEY = "GameTrackerSaveComponent";

/// Empty when any of it cannot be read.
std::vector<PlayRecord> LoadData();
/// Appends the record.
void SaveData(const PlayRecord& record);
void SaveListToPrefs(const std::vector<PlayRecord>& records);
void ClearData();

}  // namespace com::Vantrel::GameTrackerSaveComponent
