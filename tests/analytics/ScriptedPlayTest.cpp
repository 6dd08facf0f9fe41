/*
 * Plays a small game from launch to quit and compares two records of it: the analytics events,
 * heard over the message bus, and the mission calls that reach the publisher. Player input and
 * simulated time drive the game, and after each stage both records are compared and emptied. Each
 * expectation therefore covers just the stretch since the one before, and a stage that skips one
 * of them leaves its entries for the next.
 */
#include "analytics/OnAnalyticsEventLogged.h"
#include "core/bus/GlobalMessageSystem.h"
#include "support/Analytics.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/Videos.h"

namespace com::Vantrel {
namespace {

using support::Player;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

using Lines = std::vector<std::string>;

/// A drag logs once for each movement of the box, and so does the publisher's step.
const std::string kDrag = "level_in_play BlockPicked_1";
const std::string kDragStepOn1 = "Step soft_fail main/main_1/1 #1";
const std::string kDragStepOn2 = "Step soft_fail main/main_2/2 #1";

class ScriptedPlay : public support::GameTest {
 protected:
  void SetUp() override {
    // Two moves are few enough to lose by two drags, yet the level can still be solved after the
    // revive.
    Launch({.editContent = support::WithBoard({.rows = {"AA", "BB"}, .moves = 2}, 2)});
    // Launch comes first, so app_open and the first screen_event are logged before this
    // subscription exists. The test reads those two from the cache instead.
    Bus().Subscribe<OnAnalyticsEventLogged>(Bus(), [this](const auto& message) { Note(*message.analyticsEvent); });
  }

  void ExpectEvents(const Lines& expected) { EXPECT_THAT(std::exchange(events, {}), ElementsAreArray(expected)); }

  void ExpectCalls(const Lines& expected) {
    Lines calls;
    for (const MissionCall& call : services().missionAnalytics.TakeCalls()) calls.push_back(support::CallText(call));
    EXPECT_THAT(calls, ElementsAreArray(expected));
  }

  // Waits for a whole line as written by Note, reason included, among the events since the last
  // ExpectEvents. A failed ASSERT in here leaves this helper but not the calling test.
  void WaitFor(const std::string& event) {
    ASSERT_TRUE(support::StepUntil([&] { return std::ranges::count(events, event) > 0; })) << event;
  }

  void PressWhenSettled(std::string_view button) {
    support::StepSeconds(3);
    Click(FindObject(button));
  }

  Player player;
  Lines events;
  std::map<std::string, std::string> latestParams;  ///< by event name

 private:
  void Note(const IAnalyticsEvent& event) {
    const auto params = event.EventParams();
    std::string line = event.EventName();
    // The order of these keys fixes the order of words in a line: level_retry with how and why
    // becomes "level_retry pause_popup manually". Their values must be strings, as they are read
    // as such.
    for (const char* key : {"stepType", "screen_id", "popup_id", "action", "how", "why", "reason"}) {
      if (params->Contains(key)) line += " " + params->Get<std::string>(key);
    }
    events.push_back(line);
    // A later event of the same name replaces the earlier one.
    latestParams[event.EventName()] = support::OwnParamsText(*params);
  }
};

TEST_F(ScriptedPlay, LaunchLoseReviveWinAndQuit) {
  EXPECT_THAT(support::CachedEventNames(), ElementsAre("app_open", "screen_event"));
  Player::WaitUntilReady();
  ExpectEvents({"level_in_play Start_0", "level_start", "screen_event GameScreen opened"});
  // Two starts, because both the Start step and level_start are published as one. Level 2 logs
  // level_start alone and so gives a single start.
  ExpectCalls({"Started main/main_1/1 #1", "Started main/main_1/1 #1"});

  player.DragTo(0, {0, 1});
  player.DragTo(0, {0, 0});
  // The last event that a loss logs, so both records are complete when they are compared.
  WaitFor("level_out_of_play timer_up");
  ExpectEvents({kDrag, kDrag, "level_retry pause_popup manually", "screen_event ResultScreen opened MovesOver",
                "level_out_of_play timer_up"});
  ExpectCalls({kDragStepOn1, kDragStepOn1, "Abandoned main/main_1/1 #1", "Failed MovesOver main/main_1/1 #1",
               "Step soft_fail main/main_1/1 #1"});

  PressWhenSettled("ReviveButton");
  support::WatchVideo();
  Player::WaitUntilReady();
  // The reload after a loss is no new start, and a power-up takes its mission from the moves counter.
  ExpectEvents({"level_revive ReviveFromAd_resultScreen MovesOver", "powerup_used",
                "screen_event ResultScreen closed MovesOver"});
  ExpectCalls({"Step revived main/main_1/1 #1", "PowerUpUsed extra_moves main/main_Mission_1/1 #2"});
  // A revive continues the same attempt: attempt_number stays 1 and is_retry false, while
  // revive_count, the history and the counter named after the reason each show the one revive.
  EXPECT_EQ(latestParams["level_revive"],
            "how='ReviveFromAd_resultScreen' why='MovesOver' level=1 isHard=0 is_retry=false "
            "previous_level_end_reason='invalid' revive_count=1 attempt_number=1 "
            "reviveHistory='ReviveFromAd_resultScreen' gameStartTime=@2026-03-14 09:00:00 playId='lvl1_attempt1' "
            "is_gameplay_event=true was_revived=true latest_revive_reason='ReviveFromAd_resultScreen' "
            "blockGridStatus='playable' ReviveFromAd_resultScreen=1 internal_event_name='level_revive'");

  player.Solve();
  WaitFor("level_start");
  ExpectEvents({kDrag, kDrag, kDrag, kDrag, "level_in_play LinesCleared_1", "level_in_play Completed_0",
                "level_session_summary", "level_start"});
  ExpectCalls({kDragStepOn1, kDragStepOn1, kDragStepOn1, kDragStepOn1, "Step soft_fail main/main_1/1 #1",
               "Step ftue main/main_1/1 #1", "Step session_summary main/main_1/1 #2", "Started main/main_2/2 #1"});

  // After this win a result screen opens instead of another level. The Completed step is absent
  // this time, and with it the ftue call.
  player.Solve();
  WaitFor("level_out_of_play invalid");
  ExpectEvents({kDrag, kDrag, kDrag, kDrag, "level_in_play LinesCleared_2", "level_session_summary",
                "screen_event ResultScreen opened PlacedAllBoxes", "level_out_of_play invalid"});
  ExpectCalls({kDragStepOn2, kDragStepOn2, kDragStepOn2, kDragStepOn2, "Step soft_fail main/main_2/2 #1",
               "Step session_summary main/main_2/2 #1", "Completed main/main_2/2 #1",
               "Step soft_fail main/main_2/2 #1"});

  // Quitting with the result screen open still claims the 50 coins before app_close. The mission
  // is already completed, so the publisher hears nothing.
  Quit();
  ExpectEvents({"resource_event claim PlacedAllBoxes", "app_close"});
  ExpectCalls({});
  EXPECT_THAT(latestParams["resource_event"], StartsWith("resource_id='Coins' amount=50 reason='PlacedAllBoxes'"));
}

TEST_F(ScriptedPlay, QuitInTheMiddleOfALevelAbandonsItsMission) {
  Player::WaitUntilReady();
  player.DragToSolution(0);
  // Discards the calls for the starts and the drag, leaving the abandonment as the sole call to
  // compare.
  services().missionAnalytics.TakeCalls();

  Quit();

  ExpectCalls({"Abandoned main/main_1/1 #1"});
  // The subscription is still alive during shutdown, so even the closing event is heard.
  EXPECT_EQ(events.back(), "app_close");
}

}  // namespace
}  // namespace com::Vantrel
