/*
 * Play records are followed from their stored text to the statistics and on to the debug panel
 * that displays them. All records share a single key in the store: a JSON object whose items are
 * themselves JSON texts. The first tests fix that format and its tolerance for bad input, the next
 * the arithmetic, and the last group opens the panel from the pause popup and uses its buttons,
 * its level field and its list.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/TextField.h"
#include "engine/input/InputRouter.h"
#include "level/tracking/GameTrackerSaveComponent.h"
#include "level/tracking/GameplayTrackerExtensions.h"
#include "level/tracking/LevelStatsRow.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/Popups.h"
#include "ui/popups/PopupData.h"

namespace com::Vantrel {
namespace {

using namespace support;
using namespace GameTrackerSaveComponent;
using testing::ElementsAre;
using testing::IsEmpty;

// The first level here has two attempts with different index numbers, 7 and 1, and a record of
// another level between them. This tells apart grouping by id, order of first appearance and which
// index is shown.
const std::vector<PlayRecord> kRecords = {
    {.levelId = "quay", .levelIndex = 7, .timeElapsed = 30, .isLoss = true},
    {.levelId = "depot", .levelIndex = 2, .timeElapsed = 25 * 3600},
    {.levelId = "quay", .levelIndex = 1, .timeElapsed = 40, .isWin = true},
};

using PlayRecordsTest = EngineTest;

TEST_F(PlayRecordsTest, RecordsAreStoredAsTextsWithinOneTextAndComeBackInOrder) {
  // The values are given by position, so they follow the order of the fields in PlayRecord. The
  // fractions 3.5 and 4.25 are exact in binary and print without rounding noise.
  const PlayRecord full{"a", 1, 2, 3.5f, 4.25f, 5, true, false, true, "Over", "noon"};
  SaveData(full);
  // The key names are part of the save format, `_leveIndex` included: spelling one differently
  // would make records already stored lose that value.
  EXPECT_EQ(std::get<std::string>(store.saved.at("GameTrackerSaveComponent")),
            R"({"items":["{\"_levelId\":\"a\",\"_leveIndex\":1,\"_currentTarget\":2,\"_targetTime\":3.5,)"
            R"(\"_timeElapsed\":4.25,\"_unitsSpawned\":5,\"_isTimerEnded\":true,\"_isWin\":false,\"_isLoss\":true,)"
            R"(\"_gameState\":\"Over\",\"_timestamp\":\"noon\"}"]})");
  SaveData(kRecords[0]);
  EXPECT_THAT(LoadData(), ElementsAre(full, kRecords[0]));
}

TEST_F(PlayRecordsTest, UnreadableTextGivesNoRecordsAndAnEmptyItemIsSkipped) {
  // One item of the wrong kind discards the whole list: in the sixth text the "{}" next to "7"
  // isn't returned either.
  for (const char* text : {"", "{", "[]", "{}", R"({"items":[7]})", R"({"items":["{}","7"]})",
                           R"({"items":["{\"_leveIndex\":\"x\"}"]})"}) {
    store.SetString(KEY, text);
    EXPECT_THAT(LoadData(), IsEmpty()) << text;
  }
  // An empty item is passed over without harming its neighbours, and fields that are absent keep
  // their defaults.
  store.SetString(KEY, R"({"items":["","{\"_leveIndex\":3}"]})");
  EXPECT_THAT(LoadData(), ElementsAre(PlayRecord{.levelIndex = 3}));
}

TEST(PlayStatisticsTest, EachLevelIsAveragedOverItsOwnAttempts) {
  using namespace GameplayTrackerExtensions;
  EXPECT_THAT(GetAllLevels(kRecords), ElementsAre("quay", "depot"));
  // One win in two attempts gives 0.5, and (30 + 40) / 2 gives 35. The attempt at the other level
  // lies between them and must not count.
  EXPECT_EQ(SuccessPercentage(kRecords, "quay"), 0.5f);
  EXPECT_EQ(AverageTime(kRecords, "quay"), 35);
  // A level without attempts gives 0 instead of a division by zero.
  EXPECT_EQ(AverageTime(kRecords, "never played"), 0);
}

class StatisticsPanelTest : public GameTest {
 protected:
  void Open(const std::vector<PlayRecord>& records) {
    Launch();
    Player::WaitUntilReady();
    // Saved before the panel is opened, which builds its rows from the save.
    SaveListToPrefs(records);
    ShowPopup<PausePopupData>();
    WaitUntilShown(PopupType::PausePopup);
    ClickInPopup(PopupType::PausePopup, "DebugButton");
  }

  static auto& panel() { return Find<GameplayTrackerPresentation>().references(); }

  // Gives the rows one after another as a flat list of four texts each: number, attempts, share of
  // wins and time.
  static std::vector<std::string> Cells() {
    std::vector<std::string> cells;
    for (const auto* text : panel().levelStatsContainer->object().FindAllBelow<engine::Text>()) {
      cells.push_back(text->text());
    }
    return cells;
  }

  void Jump(std::string text) {
    // Emptied first because the text of the previous try would otherwise remain in front of the
    // new one.
    panel().leveIndexInput->SetText("");
    // The click gives the field the focus, so that the typed text goes there. The step lets it
    // arrive before the button is pressed.
    Click(*panel().leveIndexInput);
    game().runtime().input().Type(std::move(text));
    Step();
    Click(FindObject("SubmitButton"));
  }
};

TEST_F(StatisticsPanelTest, ItListsTheLevelsByNumberCountsHoursPastADayAndClearsTheWholeSave) {
  Open(kRecords);
  SaveScreen("statistics_panel");
  // Ordered by number although the level with 7 was saved first, and 7 is the index of its first
  // record. Its two attempts took 30 + 40 = 70 seconds.
  EXPECT_THAT(Cells(), ElementsAre("2", "1", "0%", "25:00:00", "7", "2", "50%", "00:01:10"));
  EXPECT_EQ(panel().totalTimeText->text(), "Total Time Played: 25:01:10");

  Click(FindObject("ClearButton"));
  // The button empties the entire store, not just the records.
  EXPECT_THAT(store.saved, IsEmpty());
  EXPECT_THAT(Cells(), IsEmpty());
  EXPECT_EQ(panel().totalTimeText->text(), "Total Time Played: 00:00:00");

  Click(*panel().container->object().FindObject("CloseButton"));
  EXPECT_FALSE(panel().container->object().IsActive());
}

TEST_F(StatisticsPanelTest, OnlyAWholeNumberJumps) {
  Open({});
  // Besides text that isn't a whole number, the list has one too large for an int and the smallest
  // int, from which the 1 subtracted for a zero-based index could not be taken without overflow.
  for (const char* text : {"", "twelve", "12x", "1.5", "99999999999", "-2147483648"}) {
    Jump(text);
    EXPECT_FALSE(store.HasKey("is_tutorial_played")) << text;
  }
  Jump("12");
  // The field takes numbers counted from 1 and the save counts from 0, so 12 is stored as 11.
  EXPECT_EQ(std::get<int>(store.saved.at("current_level")), 11);
  EXPECT_EQ(store.GetInt("is_tutorial_played"), 1);
}

TEST_F(StatisticsPanelTest, ALongListIsDraggedUpToItsLastRow) {
  std::vector<PlayRecord> records;
  for (int level = 1; level <= 12; ++level) records.push_back({.levelId = std::to_string(level), .levelIndex = level});
  Open(records);
  const Transform& window = *panel().levelStatsContainer->parent();
  const SceneObject& lastRow = *panel().levelStatsContainer->object().children().back();
  // Makes sure the twelve rows really overflow the window; otherwise the drag would prove nothing.
  EXPECT_FALSE(window.Contains(CenterOf(lastRow)));

  // Drags further than the list can go. It has to stop with the edge of the last row on the edge
  // of the window and not leave a gap.
  Drag(CenterOf(window.object()), CenterOf(window.object()) + Vec2(0, 800));
  EXPECT_NEAR(lastRow.transform().WorldCorners()[0].y, window.WorldCorners()[0].y, 1);
}

}  // namespace
}  // namespace com::Vantrel
