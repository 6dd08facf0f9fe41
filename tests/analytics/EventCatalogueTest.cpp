/*
 * Builds the analytics events with known data and compares their names and own parameters as text,
 * so that key names, order and value kinds are all fixed. Sent writes an event as one line, and
 * the two templates wrap popup or screen data in an event first. The text form keeps kinds apart:
 * strings are quoted, floats end in f, and enum values show their type.
 */
#include "analytics/events/BoxUnlockedEvent.h"
#include "analytics/events/HintEvent.h"
#include "analytics/events/LevelInPlayDataEvent.h"
#include "analytics/events/LevelInPlayEvent.h"
#include "analytics/events/LevelSessionTrackerEvent.h"
#include "analytics/events/PopupEvent.h"
#include "analytics/events/PowerUpUsedEvent.h"
#include "analytics/events/ResourceEvent.h"
#include "analytics/events/RewaredAdRequestedEvent.h"
#include "analytics/events/RewaredAdWatchedEvent.h"
#include "analytics/events/ScreenEvent.h"
#include "powerups/PowerupPopupData.h"
#include "support/Analytics.h"
#include "support/EngineTest.h"
#include "ui/popups/PopupData.h"
#include "ui/screens/ScreenData.h"

namespace com::Vantrel {
namespace {

using EventCatalogue = support::EngineTest;

// Writes just the keys that the event adds itself, so the lines below do not depend on the global
// parameters.
std::string Sent(const IAnalyticsEvent& event) {
  return event.EventName() + ": " + support::OwnParamsText(*event.EventParams());
}

// Makes the shared pointer from the concrete type, so the event can still tell which class of data
// it was given and choose its keys by it.
template <class Data>
std::string SentForPopup(Data data) {
  return Sent(PopupEvent({PopupEvent::Action::opened, std::make_shared<Data>(std::move(data))}));
}

template <class Data>
std::string SentForScreen(Data data) {
  return Sent(ScreenEvent({ScreenEvent::Action::closed, std::make_shared<Data>(std::move(data))}));
}

TEST_F(EventCatalogue, EventsSendTheirKeysInOrderWithTheirKinds) {
  // The step type joins the step and its index, so BlockPicked with index 1 gives "BlockPicked_1".
  EXPECT_EQ(Sent(LevelInPlayEvent({LevelInPlayEvent::Step::BlockPicked, 1, 4})),
            "level_in_play: step='BlockPicked' stepIndex=1 stepType='BlockPicked_1' placeablePickCount=4");
  // Three numbers go in and two come out: the first is not sent, and the other two appear in
  // reverse order.
  EXPECT_EQ(Sent(LevelInPlayDataEvent({1, 2, 3})), "level_in_play: movesUsed=3 placeablePickCount=2");
  // The fifth value must not turn up in the output, hence its text "unsent".
  EXPECT_EQ(Sent(PowerUpUsedEvent({"hint", 1, "main", "main_5", "unsent", 5, 2, "ad", "use"})),
            "powerup_used: powerup_id='hint' resource_amount=1 mission_type='main' mission_name='main_5' mission_id=5 "
            "mission_attempt=2 source='ad' sink='use'");
  EXPECT_EQ(Sent(ResourceEvent({"Coins", 50, "win", 1, 70, ResourceEvent::Action::claim})),
            "resource_event: resource_id='Coins' amount=50 reason='win' reason_amount=1 current_balance=70 "
            "action='claim'");
  // The value 7 has no enumerator, so the action is sent as the number in text form. Hints also go
  // out under the name "resource_event".
  EXPECT_EQ(Sent(HintEvent({"h", 2, "buy", 3, 4, HintEvent::Action(7)})),
            "resource_event: hint_id='h' amount=2 reason='buy' reason_amount=3 current_balance=4 action='7'");
  EXPECT_EQ(Sent(LevelSessionTrackerEvent("3", 9, 1, 2.5f, true, 4)),
            "level_session_summary: missionId='3' totalMovesUsed=9 totalRevivesUsed=1 durationInSeconds=2.5f "
            "isLevelCompleted=true attemptNumber=4");
  EXPECT_EQ(Sent(BoxUnlockedEvent({"b", "Box", BoxType::Type_B, 3, 2, "coins", "level"})),
            "box_unlocked: boxId='b' boxName='Box' boxType='Type_B' unlockedLevel=3 rewardCount=2 rewardType='coins' "
            "source='level'");
}

TEST_F(EventCatalogue, AdEventsBeginWithTheAdAndSendItsSourceAsAValue) {
  const AddEventData ad{.ad_placement = "Hint", .ad_source = AddEventData::AdSource::LevelPlay};
  // Both ad events must begin with this same text. The source stays an enum value here, while the
  // type is sent as a string.
  const std::string shared =
      "ad_placement='Hint' ad_type='rewarded_video' ad_source=AdSource(1) resource_type='t' resource_id='i' amount=3";

  EXPECT_EQ(Sent(RewaredAdRequestedEvent({ad, "t", "i", 3})), "requested_ad: " + shared);
  EXPECT_EQ(
      Sent(RewaredAdWatchedEvent({ad, "t", "i", 3, "main", "main_5", 5, 2})),
      "reward_video_show: " + shared + " mission_type='main' mission_name='main_5' mission_id=5 mission_attempt=2");
}

TEST_F(EventCatalogue, PopupKeysDependOnTheClassOfTheData) {
  using testing::EndsWith;
  // The bulk price is worked out from the profile: 20 for one times 3 in a pack gives '60'.
  const auto profile = std::make_shared<PowerupProfile>(
      PowerupProfile{.name = "asset", .powerupName = "Hint", .price = 20, .bulkBuyCount = 3, .unlockLevel = 4});

  EXPECT_EQ(Sent(PopupEvent()), "popup_event: popup_id='Empty' action='invalid' popup_identifier='popup_event_Empty'");
  EXPECT_THAT(SentForPopup(PausePopupData()), EndsWith("action='opened' popup_identifier='popup_event_PausePopup'"));
  EXPECT_THAT(SentForPopup(GameRetryPopupData({EGameEndReason::MovesOver, 0.25f})),
              EndsWith("_GameRetryPopup' reason='MovesOver' normalizedProgress='0.25'"));
  EXPECT_THAT(SentForPopup(ObjectivePopupData(90, 12.5f, true)),
              EndsWith("_ObjectivePopup' isHard='True' timeAllowed='90' maxTarget='12.5'"));
  // The price is the one number sent as such in this popup. The other values are turned into
  // strings.
  EXPECT_THAT(SentForPopup(UnlockPowerupPopupData(profile)),
              EndsWith("Popup' name='asset' unlockLevel='4' price=20 bulkBuyCount='3' bulkPrice='60'"));
  // An event without arguments stands for the empty popup, but a record that was never given popup
  // data is refused.
  EXPECT_THROW(PopupEvent(PopupEvent::EventData()), std::invalid_argument);
}

TEST_F(EventCatalogue, ScreenKeysDependOnTheClassOfTheData) {
  using testing::EndsWith;
  EXPECT_EQ(Sent(ScreenEvent()),
            "screen_event: screen_id='Invalid' action='invalid' screen_identifier='screen_event_Invalid' "
            "screenData='EmptyScreenData'");
  EXPECT_THAT(SentForScreen(MenuScreenData()), EndsWith("action='closed' screen_identifier='screen_event_MainMenu'"));
  EXPECT_THAT(
      SentForScreen(ResultScreenData({EGameEndReason::PlacedAllBoxes, 1})),
      EndsWith("Screen' reason='PlacedAllBoxes' isLastLevel='False' normalizedProgress='1' isTutorial='False'"));
  // With no revive data set, the reason is the string 'Invalid'. Once it is set below, the same
  // key carries an enum value instead.
  EXPECT_THAT(SentForScreen(GameScreenData()), EndsWith("_GameScreen' reviveReason='Invalid'"));

  // This member is static and so shared by all game screen data. It is set back to null at the
  // end, or later tests in the same process would see this reason.
  GameScreenData::reviveData = std::make_shared<GameplayReviveData>(EReviveReason::ReviveFromAd_popup);
  EXPECT_THAT(SentForScreen(GameScreenData()), EndsWith("_GameScreen' reviveReason=EReviveReason(2)"));
  GameScreenData::reviveData = nullptr;
}

}  // namespace
}  // namespace com::Vantrel
