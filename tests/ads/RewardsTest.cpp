/*
 * Plays a small level in the full game and checks what the ad buttons pay out. A test presses the
 * running button of a placement, ends the video by watching or skipping it, and compares coins,
 * moves and tray boxes with what it expects. The analytics cache and the records of the ad
 * services then show what was logged and which provider was used. Start launches the game anew, so
 * it also brings the holdings back to their first values.
 */
#include "ads/RewardedAdButton.h"
#include "analytics/AmplitudeManager.h"
#include "level/LevelMovesCounter.h"
#include "level/resources/ResourceManager.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/Videos.h"

namespace com::Vantrel {
namespace {

using namespace support;

class RewardsTest : public GameTest {
 protected:
  /// Coins, moves, and boxes in the tray.
  using Holdings = std::tuple<int, int, int>;

  void SetUp() override { Start(); }

  void Start() {
    // The letters A to D make four boxes, so a fresh level begins with holdings of 40 coins, 8
    // moves and 4 boxes.
    Launch({.editContent = WithBoard({.rows = {"AAB", "CDB"}, .moves = 8})});
    Player::WaitUntilReady();
    StepSeconds(1);
    ResourceManager::Instance()->SetResourceAmount(ResourceType::Coins, 40);
  }

  static void Press(PLACEMENTS_ENUM placement) {
    for (auto* button : engine::SceneRoot().FindAllBelow<Ads::RewardedAdButton>()) {
      if (button->IsRunning() && button->config().placementId == placement) return Click(*button);
    }
    FAIL() << "No button shows for " << PLACEMENTS_ENUM_EXTENSION::GetPlacementName(placement);
  }

  // The extra second after the video gives the reward time to reach the counters before they are
  // read.
  static Holdings After(PLACEMENTS_ENUM placement, void (&endVideo)()) {
    Press(placement);
    endVideo();
    StepSeconds(1);
    return {ResourceManager::Instance()->GetResourceAmount(ResourceType::Coins),
            Find<LevelMovesCounter>().GetMovesLeft(), Player::PiecesInTray().size()};
  }

  // Returns the parameters of the first match in the cache, so of several events with one name the
  // earliest is read. It throws when there is none, which lets a test check that an event exists
  // with EXPECT_NO_THROW.
  static ParamDictionary Logged(std::string_view name) {
    const auto& events = AmplitudeManager::Instance()->cachedEvents();
    const auto found = std::ranges::find(events, name, &AmplitudeManager::CachedAnalyticsEvent::EventName);
    if (found == events.end()) throw std::runtime_error(fmt::format("{} was not logged", name));
    return found->EventParams.value();
  }
};

TEST_F(RewardsTest, EachButtonPaysItsOwnRewardAndOnlyForAWatchedVideo) {
  for (const bool mediationHasAds : {true, false}) {
    // The second round needs a fresh launch because the totals below assume the first holdings.
    if (!mediationHasAds) Start();
    services().adMediation.SetHasAds(mediationHasAds);
    // Free coins add 100 to the 40. Later, extra moves add 10 to the 8, and the hint places one
    // box for one move, which leaves 17 moves and 3 boxes.
    EXPECT_EQ(After(PLACEMENTS_ENUM::FREE_COINS, WatchVideo), Holdings(140, 8, 4));
    EXPECT_EQ(After(PLACEMENTS_ENUM::HINT, SkipVideo), Holdings(140, 8, 4));
    EXPECT_EQ(After(PLACEMENTS_ENUM::EXTRAMOVES, SkipVideo), Holdings(140, 8, 4));
    EXPECT_EQ(After(PLACEMENTS_ENUM::EXTRAMOVES, WatchVideo), Holdings(140, 18, 4));
    EXPECT_EQ(After(PLACEMENTS_ENUM::HINT, WatchVideo), Holdings(140, 17, 3));

    // The logged balance is the one from before the payment, 40 and not 140.
    EXPECT_EQ(Logged("resource_event").Get<int>("current_balance"), 40);
    EXPECT_EQ(Logged("resource_event").Get<std::string>("reason"), "RVFreeCoins");
    EXPECT_NO_THROW(Logged("moves_added"));
    // Skipped videos were shown too, so all five presses count for the publisher once mediation
    // has no ads.
    EXPECT_EQ(services().publisherAds.shownPlacements().size(), mediationHasAds ? 0u : 5u);
  }
}

TEST_F(RewardsTest, TheVideoCoversTheGameAndTakesEveryPress) {
  SaveScreen("ad_buttons");
  Press(PLACEMENTS_ENUM::FREE_COINS);
  StepSeconds(1.2f);
  SaveScreen("video_card");
  // The button is still running beneath the video, so Press finds it, but the click must not start
  // a second show.
  Press(PLACEMENTS_ENUM::EXTRAMOVES);
  WatchVideo();

  EXPECT_THAT(services().adMediation.calls().shownPlacements, testing::ElementsAre("RVFreeCoins"));
  EXPECT_THAT(services().publisherAds.shownPlacements(), testing::IsEmpty());
}

}  // namespace
}  // namespace com::Vantrel
