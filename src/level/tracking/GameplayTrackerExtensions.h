#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level/tracking/PlayRecord.h"

/// Statistics over play records. A level without records has 0 of everything.
namespace com::Vantrel::GameplayTrackerExtensions {

/// The level ids in order of first appearance.
std::vector<std::string> GetAllLevels(std::span<const PlayRecord> records);
/// The records of one level.
std::vector<PlayRecord> TotalAttempts(std::span<const PlayRecord> records, std::string_view levelId);
/// From 0 to 1.
float SuccessPercentage(std::span<const PlayRecord> records, std::string_view levelId);
float AverageTime(std::span<const PlayRecord> records, std::string_view levelId);
float TotalTime(std::span<const PlayRecord> records);

}  // namespace com::Vantrel::GameplayTrackerExtensions
