/*
 * Drives GameplayAnalytics without playing a real level and compares the logged events as text.
 * One stub stands on both sides of it: the tests raise gameplay events on the stub,
 * GameplayAnalytics answers by logging, and the stub stores each logged event as a line. Start
 * must come first in a test, since it hands over the level and runs Setup. What a later start
 * reports depends on the ends and starts before it, so the order of calls within a test is part of
 * the case.
 */
#include "analytics/GameplayAnalytics.h"
#include "analytics/events/PopupEvent.h"
#include "level/resources/ResourceManager.h"
#include "powerups/PowerupController.h"
#include "powerups/PowerupPopupData.h"
#include "puzzle/BlockGridController.h"
#include "support/Analytics.h"
#include "support/GameTest.h"

namespace com::Vantrel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Both ends of the analytics: it plays the gameplay, and writes down what is logged.
struct Surroundings final : engine::Tracked, IGameplay, IAnalyticsProvider {
  EGameplayType gameplayType() const override { return EGameplayType::Gameplay; }
  const Events& events() const override { return raised; }
  void StartGame(const ISetupData&) override {}
  void ReviveGame(const ReviveDataRef& data) override { raised.OnRevived.Raise(data); }
  void DisposeGame() override { raised.OnDisposed.Raise(); }
  std::shared_ptr<const IFeatureUnlockData> TryGetNextFeatureUnlock() const override { return nullptr; }
  std::shared_ptr<const IFeatureUnlockData> TryGetPreviousFeatureUnlock() const override { return nullptr; }

  // Stores the event name, a colon and the parameters, which is the form that the StartsWith
  // expectations below rely on.
  void LogEvent(const AnalyticsEventRef& event, bool publish) override {
    EXPECT_TRUE(publish);
    logged.push_back(event->EventName() + ": " + support::OwnParamsText(*event->EventParams()));
  }

  Events raised;
  std::vector<std::string> logged;
};

class GameplayAnalyticsTest : public support::GameTest {
 protected:
  void SetUp() override { Launch(); }

  // Takes the level as players count it, while the setup holds an index from zero: Start(3) sets
  // levelIndex 2 and is logged as level=3. The same analytics object is reused for each start, so
  // retry detection rests on what survives Reset.
  void Start(int level, bool isHard = false) {
    GameplaySetupData setup;
    setup.levelIndex = level - 1;
    setup.uiSetupData.isHard = isHard;
    analytics.Reset();
    analytics.SetDependency(Find<BlockGridController>());
    analytics.SetDependency(setup);
    analytics.Setup();
  }
  void End(EGameEndReason reason) { around.raised.OnEnded.Raise({reason}); }
  void Revive(EReviveReason reason) { around.ReviveGame(std::make_shared<GameplayReviveData>(reason)); }
  // Empties the list while returning it, so an expectation sees just the events since the previous
  // take.
  std::vector<std::string> TakeLogged() { return std::exchange(around.logged, {}); }

  // Must stay declared before analytics, which receives references to it on construction; members
  // are built in this order and destroyed in reverse.
  Surroundings around;
  GameplayAnalytics analytics{around, around};
};

TEST_F(GameplayAnalyticsTest, FirstStartCountsAnAttemptAndIsNoRetry) {
  Start(3, true);

  // ElementsAre with a single matcher also proves that no level_retry was logged. The text stops
  // inside blockGridStatus, so the board's state is left open.
  EXPECT_THAT(TakeLogged(), ElementsAre(StartsWith(
                                "level_start: level=3 isHard=1 is_retry=false previous_level_end_reason='invalid' "
                                "revive_count=0 attempt_number=1 reviveHistory='' gameStartTime=@2026-03-14 09:00:00 "
                                "playId='lvl3_attempt1' is_gameplay_event=true was_revived=false "
                                "latest_revive_reason=null blockGridStatus='")));
  // The attempt counter is kept in the store under a key that ends in the level number.
  EXPECT_EQ(store.GetInt("attempt_id_3"), 1);
}

TEST_F(GameplayAnalyticsTest, StartAfterAnEndOfTheSameLevelIsARetryForThatReason) {
  // A win is reported as 'invalid', the same text that a first start gives for having no previous
  // end, so that text alone doesn't tell a retry from a first start.
  const std::pair<EGameEndReason, std::string> cases[] = {{EGameEndReason::MovesOver, "timer_up"},
                                                          {EGameEndReason::PlacedAllBoxes, "invalid"},
                                                          {EGameEndReason::BoardFull, "board_full"}};
  Start(3);
  for (const auto& [end, reason] : cases) {
    // Drops what the previous start logged, leaving the one event of the end and the two of the
    // new start.
    TakeLogged();
    End(end);
    Start(3);
    EXPECT_THAT(TakeLogged(), ElementsAre(StartsWith("level_out_of_play: reason='" + reason + "' level=3"),
                                          StartsWith("level_retry: how='result_screen' why='" + reason + "' level=3"),
                                          HasSubstr("is_retry=true previous_level_end_reason='" + reason + "'")));
  }
  // One start before the loop and three inside it.
  EXPECT_EQ(store.GetInt("attempt_id_3"), 4);
}

TEST_F(GameplayAnalyticsTest, AnotherLevelOrARestartWithoutAnEndIsNoRetry) {
  Start(3);
  End(EGameEndReason::MovesOver);
  TakeLogged();

  // The reason of level 3 is still passed on, but the level differs, so this is no retry. The
  // second start is attempt 2 of level 4 and still no retry, because no end came between.
  Start(4);
  Start(4);

  EXPECT_THAT(TakeLogged(),
              ElementsAre(HasSubstr("level=4 isHard=0 is_retry=false previous_level_end_reason='timer_up'"),
                          AllOf(HasSubstr("is_retry=false"), HasSubstr("playId='lvl4_attempt2'"))));
}

TEST_F(GameplayAnalyticsTest, RevivesAreCountedByReasonUntilTheNextStart) {
  Start(1);
  End(EGameEndReason::MovesOver);
  Revive(EReviveReason::RevivePurchased);
  Revive(EReviveReason::ReviveFromAd_popup);
  Revive(EReviveReason::RevivePurchased);
  // Three revives give revive_count=3, and the counts per reason at the end add up to it: 2 + 1.
  // Here the end reason appears as the enumerator's name, MovesOver, not as the 'timer_up' of
  // level_out_of_play.
  EXPECT_THAT(TakeLogged().back(),
              AllOf(StartsWith("level_revive: how='RevivePurchased' why='MovesOver'"), HasSubstr("revive_count=3"),
                    HasSubstr("reviveHistory='RevivePurchased,ReviveFromAd_popup,RevivePurchased'"),
                    HasSubstr("was_revived=true latest_revive_reason='RevivePurchased'"),
                    EndsWith(" RevivePurchased=2 ReviveFromAd_popup=1")));

  Start(1);
  // The counts per reason disappear altogether after a new start; they are not sent as zero.
  EXPECT_THAT(TakeLogged().back(), AllOf(HasSubstr("revive_count=0"), Not(HasSubstr("RevivePurchased"))));
}

TEST_F(GameplayAnalyticsTest, PurchaseOfAPackIsDescribedFromItsProfile) {
  PowerupController& powerups = Find<PowerupController>();
  const IdentityRef id = powerups.GetIdentities().at(0);
  const PowerupProfile& profile = *powerups.GetPowerupCurrentData(id).profile;
  const std::string stock = engine::EnumName(profile.resourceType);
  // Both events below report 777: calling the handler directly reports a purchase but takes no
  // coins.
  ResourceManager::Instance()->SetResourceAmount(ResourceType::Coins, 777);
  Start(1);
  analytics.SetDependency(powerups);

  analytics.OnBulkBuyPowerup(id);
  const PopupEvent popup({PopupEvent::Action::opened, std::make_shared<PurchasePowerupPopupData>(powerups, id)});

  EXPECT_THAT(TakeLogged().back(),
              StartsWith(fmt::format("resource_event: resource_id='Coins' amount={} reason='{}' reason_amount={} "
                                     "current_balance=777 action='spend' level=1",
                                     profile.bulkPrice(), stock, profile.bulkBuyCount)));
  // Quoted values are sent as text, so the prices, the pack size and the balance are strings here,
  // while unlockLevel is a number.
  EXPECT_EQ(support::ParamsText(*popup.EventParams(), "name"),
            fmt::format("name='{}' price='{}' bulkBuyCount='{}' bulkprice='{}' unlockLevel={} powerup_id='{}' "
                        "purchase_currency_id='Coins' purchase_currency_balance='777'",
                        profile.powerupName, profile.price, profile.bulkBuyCount, profile.bulkPrice(),
                        profile.unlockLevel, stock));
}

}  // namespace
}  // namespace com::Vantrel
