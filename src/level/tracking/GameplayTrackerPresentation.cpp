/*
 * Turns the stored play records into one statistics entry per level and shows them as rows.
 * Refresh drives it: it clears the state, loads and groups the records, then fills whichever of
 * the list and the total time text is set. The two buttons wipe the store or write a typed level
 * position to it. Nothing is cached between refreshes, so the panel shows the store as it was at
 * the last one.
 */
#include "level/tracking/GameplayTrackerPresentation.h"

#include <charconv>
#include <limits>
#include <optional>

#include "core/CustomDebug.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextField.h"
#include "engine/store/KeyValueStore.h"
#include "level/StoreKeys.h"
#include "level/tracking/GameTrackerSaveComponent.h"
#include "level/tracking/GameplayTrackerExtensions.h"
#include "level/tracking/LevelStatsRow.h"

namespace com::Vantrel {
namespace {

/// The position, counted from 0, of a level number that was typed in.
std::optional<int> ParseLevelPosition(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number. For "12a" the parser stops at the "a" without an error, and
  // only the check of the end refuses it. A number too large for int comes back as an error.
  const bool isInt = error == std::errc() && end == text.data() + text.size();
  // The smallest int is refused because subtracting 1 from it below would overflow.
  if (!isInt || number == std::numeric_limits<int>::min()) return std::nullopt;
  return number - 1;
}

}  // namespace

float GameplayTrackerPresentation::LevelStats::SuccessRate() const {
  return attempts <= 0 ? 0 : static_cast<float>(successCount) / static_cast<float>(attempts);
}

void GameplayTrackerPresentation::LevelStats::Add(const PlayRecord& record) {
  ++attempts;
  // Simply takes the latest record added, with no comparison of timestamps. It relies on records
  // arriving in the order they were saved.
  lastPlayed = record.timestamp;
  if (record.isWin) {
    ++successCount;
    lastSuccessTime = record.timestamp;
  }
  totalUnitSpawned += record.unitsSpawned;
  totalTimeTaken += record.timeElapsed;
}

void GameplayTrackerPresentation::Open() {
  auto* panel = engine::SceneRoot().FindBelow<GameplayTrackerPresentation>();
  if (!panel) return;
  panel->_references.container->object().SetActive(true);
  panel->Refresh();
}

void GameplayTrackerPresentation::ClearAndRefreshData() {
  engine::Store().DeleteAll();
  // Comes after DeleteAll because it also flushes the store.
  GameTrackerSaveComponent::ClearData();
  Refresh();
}

void GameplayTrackerPresentation::LogToConsole() const {
  std::string text = "Gameplay Tracker Data:";
  for (const PlayRecord& record : GameTrackerSaveComponent::LoadData()) text += "\n" + record.ToJson();
  CustomDebug::Log(text);
}

void GameplayTrackerPresentation::OnCreate() {
  using Self = GameplayTrackerPresentation;
  if (_references.clearButton) _references.clearButton->onClick().Subscribe(*this, &Self::ClearAndRefreshData);
  if (_references.submitButton) _references.submitButton->onClick().Subscribe(*this, &Self::JumpToEnteredLevel);
}

void GameplayTrackerPresentation::Refresh() {
  // Must come first: the statistics are added up in place, so a second refresh without it would
  // count each attempt twice.
  _state = {};
  LoadAndProcess();
  if (_references.levelStatsContainer) BuildList();
  if (_references.totalTimeText) ShowTotalTime();
}

void GameplayTrackerPresentation::LoadAndProcess() {
  const std::vector<PlayRecord> records = GameTrackerSaveComponent::LoadData();
  _state.totalTimeElapsed = GameplayTrackerExtensions::TotalTime(records);
  for (const PlayRecord& record : records) StatsFor(record).Add(record);
  // Sorted only after all records are added. Being stable, the sort keeps levels with equal
  // numbers in order of first appearance.
  std::ranges::stable_sort(_state.levelStats, {}, &LevelStats::levelNumber);
}

// Matches by level id, not by number, so two ids that share a number get separate entries. The
// returned reference holds only until the next new entry, which may move the vector's storage, so
// use it at once.
GameplayTrackerPresentation::LevelStats& GameplayTrackerPresentation::StatsFor(const PlayRecord& record) {
  const auto known = std::ranges::find(_state.levelStats, record.levelId, &LevelStats::levelId);
  if (known != _state.levelStats.end()) return *known;
  return _state.levelStats.emplace_back(record.levelId, record.levelIndex, record.currentTarget, record.targetTime);
}

void GameplayTrackerPresentation::BuildList() {
  SceneObject& list = _references.levelStatsContainer->object();
  for (const auto& oldRow : list.children()) {
    oldRow->SetActive(false);
    oldRow->Destroy();
  }
  // Rows are made anew on each refresh, in the sorted order of levelStats.
  for (const LevelStats& stats : _state.levelStats) {
    _config.rowTemplate.Instantiate(list).Get<LevelStatsRow>().Show(stats);
  }
}

void GameplayTrackerPresentation::ShowTotalTime() {
  _references.totalTimeText->SetText("Total Time Played: " + FormatPlayTime(_state.totalTimeElapsed));
}

void GameplayTrackerPresentation::JumpToEnteredLevel() {
  const std::optional<int> position = ParseLevelPosition(_references.leveIndexInput->text());
  // Text that is not a whole number leaves the store untouched. Typing "12" stores position 11.
  if (!position) return;
  engine::Store().SetInt(CONSTANTS::PLAYER_PREFS::CURRENT_LEVEL, *position);
  // The jump also marks the tutorial as played.
  engine::Store().SetInt(CONSTANTS::PLAYER_PREFS::IS_TUTORIAL_PLAYED, 1);
  engine::Store().Flush();
}

}  // namespace com::Vantrel
