#pragma once

#include <string>
#include <string_view>

namespace com::Vantrel {

/// One attempt at a level.
struct PlayRecord {
  std::string levelId = {};
  int levelIndex = 0;
  int currentTarget = 0;
  float targetTime = 0;
  float timeElapsed = 0;  ///< seconds
  int unitsSpawned = 0;
  bool isTimerEnded = false;
  bool isWin = false;
  bool isLoss = false;
  std::string gameState = {};
  std::string timestamp = {};

  /// A missing field keeps its default. Throws for anything else that is not a record's JSON.
  static PlayRecord FromJson(std::string_view text);
  std::string ToJson() const;
  std::string ToString() const { return ToJson(); }

  bool operator==(const PlayRecord&) const = default;
};

}  // namespace com::Vantrel
