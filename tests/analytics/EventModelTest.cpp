/*
 * Checks the parameters that every event carries and when their values are fixed. The tests change
 * the saved store and the calendar of the fixture between building an event and reading it. What
 * they compare shows which values are saved for later launches, which are taken once per event,
 * and which are worked out again at each read.
 */
#include "analytics/AmplitudeEvent.h"
#include "analytics/EventGlobalParams.h"
#include "analytics/ValueText.h"
#include "analytics/events/AppOpenEvent.h"
#include "analytics/events/LevelOutOfPlayEvent.h"
#include "analytics/events/MovesAddedEvent.h"
#include "analytics/events/ResourceEvent.h"
#include "support/Analytics.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

using namespace std::chrono_literals;
using support::OwnParamsText;
using support::ParamsText;

using EventModel = support::EngineTest;

TEST_F(EventModel, FirstLaunchOpensWithTheGlobalKeysAndSavesTheInstall) {
  const auto params = AppOpenEvent().EventParams();

  const std::string userId = store.GetString("USER_ID_KEY");
  // The user id is generated, so only its form can be checked: lower-case hex digits in groups of
  // 8, 4, 4, 4 and 12.
  EXPECT_THAT(userId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(ParamsText(*params),
            "user_id='" + userId +
                "' device_id='test-device' version='1.0.0' start_version='1.0.0' platform=Platform(0) "
                "first_open_date=@2026-03-14 09:00:00 DSI=0 session_number=1 is_production=true "
                "created_at=@2026-03-14 09:00:00 current_level=1 build_guid='test-build' "
                "session_start_time='2026-03-14 09:00:00' sent_at='2026-03-14 09:00:00'");
  EXPECT_EQ(store.GetString("FIRST_VERSOIN_KEY"), "1.0.0");
  EXPECT_EQ(store.GetString("FIRST_OPEN_KEY"), "2026-03-14 09:00:00");
}

TEST_F(EventModel, LaterLaunchKeepsTheInstallAndCountsTheSession) {
  // Saved before the first event, so the launch must keep this version and not replace it with the
  // current one.
  store.SetString("FIRST_VERSOIN_KEY", "0.9");
  const auto userId = AppOpenEvent().EventParams()->Get<std::string>("user_id");
  calendar.time += 23h;
  // DSI counts whole days since the first opening, so 23 hours still give 0.
  EXPECT_EQ(EventGlobalParams().Get<int>("DSI", -1), 0);

  calendar.time += 13h;
  // Building the event is enough to start session 2; its parameters are not read here.
  AppOpenEvent();
  // One more second separates created_at, 21:00:01, from the start of the session, 21:00:00.
  calendar.time += 1s;

  const EventGlobalParams params;
  EXPECT_EQ(params.Get<std::string>("user_id"), userId);
  EXPECT_EQ(ParamsText(params, "start_version"),
            "start_version='0.9' platform=Platform(0) first_open_date=@2026-03-14 09:00:00 DSI=1 session_number=2 "
            "is_production=true created_at=@2026-03-15 21:00:01 current_level=1 build_guid='test-build' "
            "session_start_time=@2026-03-15 21:00:00");
  // The full mapping keeps the fraction: 36 hours are 1.5 days, while the parameter above is cut
  // to 1.
  EXPECT_NEAR(params.ParamsMapping().Get<float>("DSI"), 1.5f, 1e-3f);
}

TEST_F(EventModel, DamagedSavedDatesCountAsAbsent) {
  // Covers text that is no date, a day and an hour that do not exist, and a valid date with a
  // trailing space.
  for (const char* damaged : {"", "yesterday", "2026-02-30 09:00:00", "2026-03-01 24:00:00", "2026-03-01 09:00:00 "}) {
    SCOPED_TRACE(damaged);
    store.SetString("FIRST_OPEN_KEY", damaged);
    store.SetString("SESSION_START_TIME_KEY", damaged);

    const EventGlobalParams params;

    EXPECT_EQ(params.Get<engine::LocalTime>("session_start_time"), calendar.time);
    EXPECT_EQ(ParseDateTime(store.GetString("FIRST_OPEN_KEY")), calendar.time);
    // The first opening is repaired in the store, but the damaged session start is left as it was
    // and merely replaced by the current time in the parameters.
    EXPECT_EQ(store.GetString("SESSION_START_TIME_KEY"), damaged);
  }
}

TEST_F(EventModel, GlobalsAreTakenAtTheFirstReadAndOnlySentAtMovesOn) {
  // This event takes its globals while it is built, so it keeps level 1. The next one takes them
  // at its first read, after the store has changed, and gets 6 + 1 = 7.
  const MovesAddedEvent builtAtOnce(5);
  const LevelOutOfPlayEvent builtWhenRead;
  store.SetInt("current_level", 6);
  calendar.time += 1min;

  EXPECT_EQ(builtAtOnce.EventParams()->Get<int>("current_level"), 1);
  EXPECT_EQ(ParamsText(*builtAtOnce.EventParams(), "sent_at"), "sent_at='2026-03-14 09:01:00' MovesAdded=5");
  EXPECT_EQ(builtWhenRead.EventParams()->Get<int>("current_level"), 7);
  EXPECT_EQ(builtWhenRead.EventParams()->Get<engine::LocalTime>("created_at"), calendar.time);
}

TEST_F(EventModel, OutOfPlayReasonIsWrittenAtEveryRead) {
  LevelOutOfPlayEvent event;
  // Calls the base version directly, which skips the override that writes the reason.
  EXPECT_FALSE(event.EventBase::EventParams()->Contains("reason"));
  EXPECT_EQ(OwnParamsText(*event.EventParams()), "reason='invalid'");
  event.SetReason(LevelOutOfPlayEvent::Reason::timer_up);
  EXPECT_EQ(OwnParamsText(*event.EventParams()), "reason='timer_up'");
}

TEST_F(EventModel, RefusesARecordThatMapsAGlobalKeyAndAnEventWithoutAName) {
  struct Clashing {
    std::string EventName() const { return "clash"; }
    // The key "version" is already a global one, so the event must refuse the record rather than
    // let either value hide the other.
    ParamDictionary ParamsMapping() const { return {{"version", 2}}; }
  };
  EXPECT_THROW(ResourceEvent{Clashing()}, std::invalid_argument);
  EXPECT_THROW(AmplitudeEvent(std::nullopt, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace com::Vantrel
