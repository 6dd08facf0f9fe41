/*
 * Checks which box unlock the schedule reports for a level, with two made-up unlocks at levels 5
 * and 9 and no game running. Some queries read the saved level from the store, others take a level
 * number as an argument, and the two count differently.
 */
#include "engine/draw/Sprite.h"
#include "level/StoreKeys.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

class BoxUnlockScheduleTest : public support::EngineTest {
 protected:
  // Listed latest first, so the answers must not depend on the order in the config.
  BoxUnlockScheduleTest() { schedule.config().unlockPopupProfiles = {late, early}; }

  static BoxUnlockPopupProfileRef UnlockingAt(int level) {
    return std::make_shared<BoxUnlockPopupProfile>("", level, std::make_shared<engine::Sprite>());
  }

  const BoxUnlockPopupProfileRef early = UnlockingAt(5);
  const BoxUnlockPopupProfileRef late = UnlockingAt(9);
  SpecialBlocksGridController& schedule = Spawn().Add<SpecialBlocksGridController>();
};

TEST_F(BoxUnlockScheduleTest, TheSavedPositionLiesBetweenTheLastUnlockAndTheNext) {
  // A level of 0 stands for no unlock: nothing comes before 5 or after 9. An unlock at the saved
  // level itself counts as the previous one.
  for (const auto& [saved, previous, next] : {std::tuple{4, 0, 5}, {5, 5, 9}, {8, 5, 9}, {9, 9, 0}}) {
    store.SetInt(CONSTANTS::PLAYER_PREFS::CURRENT_LEVEL, saved);
    EXPECT_EQ(schedule.TryGetPreviousFeatureUnlock()->level(), previous) << saved;
    EXPECT_EQ(schedule.TryGetNextFeatureUnlock()->level(), next) << saved;
  }
}

TEST_F(BoxUnlockScheduleTest, LevelNumbersCountFromZeroAndUnlocksFromOne) {
  // Argument 4 is the fifth level and matches the unlock at 5. Arguments 3 and 5 match nothing, as
  // the level must be hit exactly.
  EXPECT_EQ(schedule.GetCurrentUnlockedBox(4)->BoxProfile(), early);
  EXPECT_FALSE(schedule.IsAnyBoxUnlocked(3));
  EXPECT_FALSE(schedule.IsAnyBoxUnlocked(5));
  EXPECT_EQ(schedule.TryGetNextFeatureUnlockSprite(3), early->illustration);
  // The unlock of the level asked about is not its own next one, so 4 skips to the unlock at 9 and
  // 8 finds none.
  EXPECT_EQ(schedule.TryGetNextFeatureUnlockSprite(4), late->illustration);
  EXPECT_EQ(schedule.TryGetNextFeatureUnlockSprite(8), nullptr);
}

TEST_F(BoxUnlockScheduleTest, AnEmptyScheduleUnlocksNothing) {
  schedule.config().unlockPopupProfiles.clear();
  EXPECT_EQ(schedule.TryGetNextFeatureUnlock()->BoxProfile(), nullptr);
  EXPECT_EQ(schedule.TryGetPreviousFeatureUnlock()->BoxProfile(), nullptr);
  // The Try queries still return a record, one without a box; this one throws instead.
  EXPECT_THROW(schedule.GetCurrentUnlockingBox(0), std::out_of_range);
}

}  // namespace
}  // namespace com::Vantrel
