/*
 * Converts a play record to and from JSON. Both directions visit the same field list, so a field
 * added there is read and written alike, under one name.
 */
#include "level/tracking/PlayRecord.h"

#include <nlohmann/json.hpp>

namespace com::Vantrel {
namespace {

/// The names and their order are those of players' saves.
template <class Record, class Visit>
void ForEachStoredField(Record& record, Visit&& visit) {
  visit("_levelId", record.levelId);
  visit("_leveIndex", record.levelIndex);
  visit("_currentTarget", record.currentTarget);
  visit("_targetTime", record.targetTime);
  visit("_timeElapsed", record.timeElapsed);
  visit("_unitsSpawned", record.unitsSpawned);
  visit("_isTimerEnded", record.isTimerEnded);
  visit("_isWin", record.isWin);
  visit("_isLoss", record.isLoss);
  visit("_gameState", record.gameState);
  visit("_timestamp", record.timestamp);
}

}  // namespace

PlayRecord PlayRecord::FromJson(std::string_view text) {
  const auto json = nlohmann::ordered_json::parse(text);
  PlayRecord record;
  // The field's current value is the fallback, which is how a missing name keeps its default. A
  // value of the wrong type throws instead.
  ForEachStoredField(record, [&](const char* name, auto& field) { field = json.value(name, field); });
  return record;
}

std::string PlayRecord::ToJson() const {
  // The ordered type writes fields as they were visited. Plain nlohmann::json would sort them by
  // name.
  nlohmann::ordered_json json;
  ForEachStoredField(*this, [&](const char* name, const auto& field) { json[name] = field; });
  return json.dump();
}

}  // namespace com::Vantrel
