/*
 * Keeps the player's place in the catalogue as three stored numbers, checks them against the
 * levels that exist and works out the place that follows. The main level and sub-level decide the
 * place, and `At` derives the overall level from them. Reading never changes the store. Only
 * `Store`, and `RepairSaved` through it, write, and neither flushes, so the caller has to.
 */
#include "level/LevelPosition.h"

#include <algorithm>

#include "engine/store/KeyValueStore.h"
#include "level/StoreKeys.h"
#include "puzzle/model/AllGridLevelsData.h"

namespace com::Vantrel {
namespace {

using namespace CONSTANTS::PLAYER_PREFS;

bool IsIndex(int value, int count) { return 0 <= value && value < count; }

// The order of the checks matters: `SubLevelCount` looks the main level up with `at`, which throws
// outside the catalogue. A bad main level sends the player back to the very start, a bad sub-level
// only to the start of its main level.
LevelPosition Repaired(LevelPosition position, const AllGridLevelsData& catalogue) {
  const int mainLevels = std::min(AllGridLevelsData::kMainLevelCount, static_cast<int>(catalogue.levels.size()));
  const auto [mainLevel, subLevel, level] = position;
  if (!IsIndex(mainLevel, mainLevels)) return {};
  if (!IsIndex(subLevel, position.SubLevelCount(catalogue))) return LevelPosition::At(catalogue, mainLevel, 0);

  // An overall level that merely disagrees is kept: the statistics panel sets it on its own.
  const int levels = LevelPosition::At(catalogue, mainLevels, 0).level;
  // With two main levels of 3 and 4 sub-levels, `levels` is 7: a saved overall level of 5 is kept,
  // while 7 is worked out anew.
  return IsIndex(level, levels) ? position : LevelPosition::At(catalogue, mainLevel, subLevel);
}

}  // namespace

LevelPosition LevelPosition::Saved() {
  const engine::KeyValueStore& store = engine::Store();
  return {store.GetInt(CURRENT_MAIN_LEVEL), store.GetInt(CURRENT_SUB_LEVEL), store.GetInt(CURRENT_LEVEL)};
}

LevelPosition LevelPosition::Playable(const AllGridLevelsData& catalogue) { return Repaired(Saved(), catalogue); }

LevelPosition LevelPosition::RepairSaved(const AllGridLevelsData& catalogue) {
  const LevelPosition playable = Playable(catalogue);
  if (playable != Saved()) playable.Store();
  return playable;
}

LevelPosition LevelPosition::At(const AllGridLevelsData& catalogue, int mainLevel, int subLevel) {
  int level = subLevel;
  for (int earlier = 0; earlier < mainLevel; ++earlier) level += catalogue.levels.at(earlier).GetSubLevelsCount();
  return {mainLevel, subLevel, level};
}

// After the last main level this gives a main level one past the end. `At` allows that, as it
// reads only the earlier ones, but `SubLevelCount` on the result would throw.
LevelPosition LevelPosition::Next(const AllGridLevelsData& catalogue) const {
  const bool isLastSubLevel = subLevel + 1 >= SubLevelCount(catalogue);
  return isLastSubLevel ? At(catalogue, mainLevel + 1, 0) : At(catalogue, mainLevel, subLevel + 1);
}

int LevelPosition::SubLevelCount(const AllGridLevelsData& catalogue) const {
  return catalogue.levels.at(mainLevel).GetSubLevelsCount();
}

void LevelPosition::Store() const {
  engine::Store().SetInt(CURRENT_MAIN_LEVEL, mainLevel);
  engine::Store().SetInt(CURRENT_SUB_LEVEL, subLevel);
  engine::Store().SetInt(CURRENT_LEVEL, level);
}

}  // namespace com::Vantrel
