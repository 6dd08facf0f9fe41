#include "analytics/AmplitudeEvent.h"
#include "analytics/AmplitudeManager.h"
#include "analytics/events/LevelInPlayEvent.h"
#include "analytics/events/LevelSessionTrackerEvent.h"
#include "analytics/events/MovesAddedEvent.h"
#include "analytics/events/PopupEvent.h"
#include "analytics/events/PowerUpUsedEvent.h"
#include "analytics/events/ResourceEvent.h"
#include "analytics/events/ScreenEvent.h"
#include "analytics/missions/FakeOrvikAnalyticsTest.h"
#include "analytics/missions/MissionRecord.h"
#include "analytics/missions/OrvikAnalyticsWrapper.h"
#include "analytics/missions/PublisherCall.h"
#include "level/unlocks/IFeatureUnlockData.h"
#include "powerups/PowerupPopupData.h"
#include "support/Analytics.h"
#include "support/GameTest.h"
#include "ui/popups/PopupData.h"
#include "ui/screens/ScreenData.h"

namespace com::Vantrel {
namespace {

using support::ParamsText;
using testing::ElementsAre;
using testing::IsEmpty;
using Step = LevelInPlayEvent::Step;

/// The game stays on its loading screen, so that only what the test logs reaches the publisher.
class Missions : public support::GameTest {
 protected:
  void SetUp() override { Launch(); }

  LocalMissionAnalytics& publisher() { return services().missionAnalytics; }
  // Needs at least one recorded call, as back() on an empty list is undefined. Read it before
  // TakeCalls, which empties the list.
  const MissionCall& LastCall() { return publisher().calls().back(); }

  std::vector<std::string> TakeCalls() {
    std::vector<std::string> texts;
    for (const MissionCall& call : publisher().TakeCalls()) texts.push_back(support::CallText(call));
    return texts;
  }

  // Logs under a neutral name, so that what follows can come from the parameters alone.
  static void LogWith(ParamDictionary params) {
    LogAnalytics(AmplitudeEvent("other", std::make_shared<ParamDictionary>(std::move(params))));
  }
};

TEST_F(Missions, LaunchIsHeardOnceAndSendsNothing) {
  // The launch event is the first in the cache; the screen_event of the loading screen follows it.
  const ParamDictionary& launch = AmplitudeManager::Instance()->cachedEvents().front().EventParams.value();

  EXPECT_EQ(support::OwnParamsText(launch), "internal_event_name='app_open'");
  EXPECT_EQ(log.Count("$ORVIK_ANALYTICS - Handling event: app_open"), 1);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Missions, UnlockedBoxIsAFeatureOfItsLevel) {
  struct Crate final : IUnlockboxData {
    BoxUnlockPopupProfileRef BoxProfile() const override { return nullptr; }
    int level() const override { return 6; }
    std::string name() const override { return "Crate"; }
    engine::SpriteRef illustration() const override { return nullptr; }
    std::string description() const override { return {}; }
  };

  LogAnalytics(
      PopupEvent({PopupEvent::Action::opened, std::make_shared<UnlockBoxPopupData>(std::make_shared<Crate>())}));

  EXPECT_EQ(LastCall().featureType, "Box");
  EXPECT_THAT(TakeCalls(), ElementsAre("FeatureUnlocked Crate"));
  // Entries 0 and 1 are app_open and screen_event from the launch, so entry 2 is the mission
  // record, cached before the popup event itself. The box's level 6 gives the mission name main_6.
  EXPECT_EQ(AmplitudeManager::Instance()->cachedEvents()[2].EventParams->Get<std::string>("missionName"), "main_6");
}

TEST_F(Missions, StepsOfPlayMapToStartsAndSteps) {
  // Start becomes a start of the mission, BlockPicked and LinesCleared both become soft_fail, and
  // Completed becomes ftue. As no gameplay event has named a level yet, the calls carry mission 1,
  // attempt 1.
  engine::ForEachEnumerator<Step>([](std::string_view, Step step) { LogAnalytics(LevelInPlayEvent({.step = step})); });

  EXPECT_THAT(TakeCalls(), ElementsAre("Started main/main_1/1 #1", "Step soft_fail main/main_1/1 #1",
                                       "Step soft_fail main/main_1/1 #1", "Step ftue main/main_1/1 #1"));
}

TEST_F(Missions, OnlyGameplayEventsChangeTheMissionOfLaterEvents) {
  // The is_gameplay_event flag makes this event set the current mission: level 7, attempt 3. The
  // next event lacks the flag, so its level 9 and attempt 5 join the remembered parameters but
  // leave the mission alone.
  LogWith({{"level", 7}, {"attempt_number", 3}, {"isHard", 0}, {"is_gameplay_event", true}});
  LogWith({{"level", 9}, {"attempt_number", 5}});
  LogAnalytics(LevelInPlayEvent({.step = Step::BlockPicked}));

  // A copy, because TakeCalls on the next line empties the list that LastCall refers to.
  const ParamDictionary extra = LastCall().additionalData.value();
  EXPECT_THAT(TakeCalls(), ElementsAre("Step soft_fail main/main_7/7 #3"));
  // Remembered parameters come first, with level and attempt_number overwritten by the second
  // event and isHard kept from the first. The mission fields still say 7 and 3, and the step's own
  // fields close the list.
  EXPECT_EQ(ParamsText(extra, "level"),
            "level=9 attempt_number=5 isHard=0 is_gameplay_event=true missionAttempt=3 missionID='7' missionName='7' "
            "missionType='main' step='BlockPicked' stepIndex=0 stepType='BlockPicked_0' placeablePickCount=0");
  // The text above begins at level and doesn't contain this flag, so it is checked by itself.
  EXPECT_TRUE(extra.Get<bool>("is_from_cache"));
}

TEST_F(Missions, RecordIsCachedAheadOfItsEvent) {
  LogAnalytics(LevelSessionTrackerEvent("4", 9, 1, 2.5f, true, 2));

  const auto& cache = AmplitudeManager::Instance()->cachedEvents();
  // An assertion rather than an expectation, since entries 2 and 3 are indexed below and must
  // exist.
  ASSERT_THAT(support::CachedEventNames(),
              ElementsAre("app_open", "screen_event", "Orvik_Event_MissionStep", "level_session_summary"));
  // Just the end of session_start_time is compared. Fields that don't apply to a step, such as
  // failReason and featureName, are sent as null instead of being left out.
  EXPECT_THAT(ParamsText(*cache[2].EventParams, "session_start_time"),
              testing::EndsWith(
                  ":00 eventType='MissionStep' isTutorial=false missionAttempt=2 missionID='4' missionName='main_4' "
                  "missionType='main' featureName=null featureType=null userScore=0 stepType='session_summary' "
                  "failReason=null rewardName='no_rewards' totalMovesUsed=9 totalRevivesUsed=1 levelDuration=2.5f "
                  "isLevelCompleted=false"));
  EXPECT_EQ(ParamsText(*cache[3].EventParams, "attemptNumber"),
            "attemptNumber=2 internal_event_name='level_session_summary'");
  // The call's extra data names some of the same values differently from the record: missionId for
  // missionID, durationInSeconds for levelDuration and attemptNumber for missionAttempt.
  EXPECT_EQ(ParamsText(*LastCall().additionalData),
            "missionId='4' totalMovesUsed=9 totalRevivesUsed=1 durationInSeconds=2.5f isLevelCompleted=true "
            "attemptNumber=2");
}

TEST_F(Missions, PowerupsAndAddedMovesCarryTheirOwnExtraData) {
  LogAnalytics(PowerUpUsedEvent(
      {.powerup_id = "hint", .mission_type = "side", .mission_name = "five", .mission_id = 5, .mission_attempt = 2}));
  // The given type and name travel in the nested mission_data. The mission of the call itself is
  // formed from the id and the attempt: id 5 gives main_Mission_5/5, attempt 2.
  EXPECT_EQ(ParamsText(*LastCall().additionalData),
            "mission_data={mission_id=5 mission_type='side' mission_name='five' mission_attempt=2}");
  // This event names no mission, and the call falls back to main_1, so the power-up's mission 5
  // has not become the current one.
  LogAnalytics(MovesAddedEvent(5));
  EXPECT_EQ(ParamsText(*LastCall().additionalData), "moves_added=5");

  EXPECT_THAT(TakeCalls(),
              ElementsAre("PowerUpUsed hint main/main_Mission_5/5 #2", "Step moves_added main/main_1/1 #1"));
}

TEST_F(Missions, OnlyTheOpeningOfAResultOrAnUnlockIsReported) {
  auto won = std::make_shared<ResultScreenData>(GameEndData{EGameEndReason::PlacedAllBoxes});
  won->isTutorial = true;
  const auto unlock = std::make_shared<UnlockPowerupPopupData>(
      std::make_shared<PowerupProfile>(PowerupProfile{.powerupName = "Reshuffle"}));
  // Three events that must stay silent: a won result being closed, a result opened for a full
  // board, and an unlock popup being closed.
  LogAnalytics(ScreenEvent({ScreenEvent::Action::closed, won}));
  LogAnalytics(ScreenEvent(
      {ScreenEvent::Action::opened, std::make_shared<ResultScreenData>(GameEndData{EGameEndReason::BoardFull})}));
  LogAnalytics(PopupEvent({PopupEvent::Action::closed, unlock}));
  EXPECT_THAT(TakeCalls(), IsEmpty());

  // The tutorial flag replaces type, name and id of the mission by 'tutorial' and gives attempt 0.
  LogAnalytics(ScreenEvent({ScreenEvent::Action::opened, won}));
  EXPECT_EQ(LastCall().reward, (MissionReward{"coins", "currency", 50}));
  LogAnalytics(PopupEvent({PopupEvent::Action::opened, unlock}));
  EXPECT_EQ(LastCall().featureType, "powerup");
  EXPECT_THAT(TakeCalls(), ElementsAre("Completed tutorial/tutorial/tutorial #0", "FeatureUnlocked Reshuffle"));
}

TEST_F(Missions, QuitAbandonsTheMissionOnlyStraightAfterAStartOrAStep) {
  // A session summary is published as a step, so the Quit right after it still finds mission 4 in
  // progress.
  LogAnalytics(LevelSessionTrackerEvent("4", 0, 0, 0, false, 2));
  Quit();
  EXPECT_EQ(support::CallText(LastCall()), "Abandoned main/main_4/4 #2");
  EXPECT_FALSE(LastCall().additionalData);

  // A new launch starts with an empty list of calls: the step and the abandonment from before are
  // absent from the final expectation.
  Launch();
  LogAnalytics(LevelInPlayEvent({.step = Step::Start}));
  // Gives no call of its own, but it comes between the start and Quit, and that is enough for no
  // abandonment to be sent.
  LogAnalytics(ResourceEvent(ResourceEvent::EventData()));
  Quit();
  EXPECT_THAT(TakeCalls(), ElementsAre("Started main/main_1/1 #1"));
}

TEST_F(Missions, OnlyAStepMayLackItsText) {
  using EventType = MissionRecord::EventType;
  MissionRecord step;
  step.eventType = EventType::MissionStep;
  // A step without a text is passed on with an empty subject, whereas the records below are
  // refused with an exception.
  CallPublisher(publisher(), step);
  EXPECT_EQ(LastCall().kind, MissionCall::Kind::Step);
  EXPECT_EQ(LastCall().subject, std::nullopt);

  MissionRecord failure;
  failure.eventType = EventType::MissionFailed;
  MissionRecord nameless;
  nameless.eventType = EventType::FeatureUnlocked;
  nameless.featureType = "Box";
  // Copies the nameless record, then fills in the name and removes the type, so that exactly one
  // required field is absent in each case.
  MissionRecord typeless = nameless;
  typeless.featureName = "Crate";
  typeless.featureType.reset();
  const std::pair<MissionRecord, std::string> incomplete[] = {
      {failure, "Orvik_Event_MissionFailed has no failReason"},
      {nameless, "Orvik_Event_FeatureUnlocked has no featureName"},
      {typeless, "Orvik_Event_FeatureUnlocked has no featureType"},
  };
  for (const auto& [record, message] : incomplete) {
    EXPECT_THAT([&] { CallPublisher(publisher(), record); }, testing::ThrowsMessage<std::logic_error>(message));
  }
  // The one call is the step from above: a refused record throws before anything reaches the
  // publisher.
  EXPECT_EQ(publisher().calls().size(), 1u);
}

TEST_F(Missions, StandInForgetsOldCalls) {
  for (int moves = 1; moves <= 500; ++moves) LogAnalytics(MovesAddedEvent(moves));

  // The exact limit is left open; what counts is that old calls are dropped while the newest, with
  // 500 moves, is kept.
  EXPECT_LT(publisher().calls().size(), 500u);
  EXPECT_EQ(LastCall().additionalData->Get<int>("moves_added"), 500);
}

TEST_F(Missions, WrapperAndValidationCallThePublisherDirectly) {
  const ParamDictionary given{{"mission_id", "old"}, {"kept", true}};
  OrvikAnalyticsWrapper::RewardVideoShowWithMissionData(publisher(), "Hint", "net", 3, "main", "main_3", 3, 2, &given);
  // The mission's values win over those handed in: mission_id changes from 'old' to 3 in its
  // place, the unrelated key stays, and the new keys are appended.
  EXPECT_EQ(ParamsText(*LastCall().additionalData),
            "mission_id=3 kept=true mission_type='main' mission_name='main_3' mission_attempt=2");

  FakeOrvikAnalyticsTest(publisher()).TriggerOrvikEventsForValidation();
  // The first entry is still the video from above, as LastCall reads without removing. The other
  // five are the fixed validation sequence, whose missions carry 'Level 1' as the name and main_1
  // as the id.
  EXPECT_THAT(TakeCalls(), ElementsAre("RewardVideoShown Hint", "Started main/Level 1/main_1 #1",
                                       "Step ftue main/Level 1/main_1 #1", "Step revive main/Level 1/main_1 #1",
                                       "Step soft_fail main/Level 1/main_1 #1", "Completed main/Level 1/main_1 #1"));
}

}  // namespace
}  // namespace com::Vantrel
