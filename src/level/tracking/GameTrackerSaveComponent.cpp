/*
 * Stores play records as JSON inside JSON: each record becomes a text of its own, and the outer
 * object lists those texts under "items". Saving reads the whole list back, appends one record and
 * writes everything again, so its cost grows with the number of records.
 */
#include "level/tracking/GameTrackerSaveComponent.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/CustomDebug.h"
#include "engine/store/KeyValueStore.h"

namespace com::Vantrel::GameTrackerSaveComponent {
namespace {

struct GameDataListWrapper {
  std::vector<std::string> items;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameDataListWrapper, items)

std::vector<PlayRecord> ParseRecords(const std::string& text) {
  const auto wrapper = nlohmann::json::parse(text).get<GameDataListWrapper>();
  std::vector<PlayRecord> records;
  for (const std::string& item : wrapper.items) {
    if (!item.empty()) records.push_back(PlayRecord::FromJson(item));
  }
  return records;
}

}  // namespace

std::vector<PlayRecord> LoadData() {
  const std::string text = engine::Store().GetString(KEY);
  // A missing list is normal before the first save, so it returns early. Parsing an empty text
  // would throw and log an error.
  if (text.empty()) return {};
  try {
    return ParseRecords(text);
  } catch (const nlohmann::json::exception& failure) {
    CustomDebug::LogError(fmt::format("Failed to load game data: {}", failure.what()));
    return {};
  }
}

void SaveData(const PlayRecord& record) {
  std::vector<PlayRecord> records = LoadData();
  records.push_back(record);
  // Writing JSON throws when a string is not valid UTF-8. The full text is built before SetString
  // is called, so such a failure leaves the stored list as it was.
  try {
    SaveListToPrefs(records);
    CustomDebug::Log(fmt::format("Game data saved successfully. Total games saved: {}", records.size()));
  } catch (const nlohmann::json::exception& failure) {
    CustomDebug::LogError(fmt::format("Failed to save game data: {}", failure.what()));
  }
}

void SaveListToPrefs(const std::vector<PlayRecord>& records) {
  GameDataListWrapper wrapper;
  for (const PlayRecord& record : records) wrapper.items.push_back(record.ToJson());
  engine::Store().SetString(KEY, nlohmann::json(wrapper).dump());
  engine::Store().Flush();
}

void ClearData() {
  engine::Store().DeleteKey(KEY);
  engine::Store().Flush();
}

}  // namespace com::Vantrel::GameTrackerSaveComponent
