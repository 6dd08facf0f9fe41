#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"

namespace com::Vantrel {

struct PlayRecord;

/// The developers' panel: statistics per level, a jump to any level position, and a way to wipe the save.
class GameplayTrackerPresentation final : public Component {
 public:
  /// A level's first record fixes its number and targets. The others only add.
  struct LevelStats {
    std::string levelId = {};
    int levelNumber = 0;
    int targetUnits = 0;
    float targetTime = 0;
    int attempts = 0;
    int successCount = 0;
    float totalTimeTaken = 0;
    int totalUnitSpawned = 0;
    std::string lastPlayed = {};
    std::string lastSuccessTime = {};

    float SuccessRate() const;
    void Add(const PlayRecord& record);
  };

  struct Config {
    Template rowTemplate;  ///< with a `LevelStatsRow`
  };

  struct References {
    Handle<Transform> container;
    Handle<Transform> levelStatsContainer;
    Handle<engine::Button> clearButton;
    Handle<engine::Text> totalTimeText;
    Handle<engine::TextField> leveIndexInput;
    Handle<engine::Button> submitButton;
  };

  struct State {
    std::vector<LevelStats> levelStats;  ///< by level number
    float totalTimeElapsed = 0;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }

  /// Shows the scene's panel, if it has one.
  static void Open();
  /// Deletes all of the player's saved state, not only the play records.
  void ClearAndRefreshData();
  void LogToConsole() const;

 private:
  void OnCreate() override;

  void Refresh();
  void LoadAndProcess();
  LevelStats& StatsFor(const PlayRecord& record);
  void BuildList();
  void ShowTotalTime();
  void JumpToEnteredLevel();

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
