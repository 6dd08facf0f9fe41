/*
 * Runs the rewarded video manager, its two providers and the ad button against local ad services,
 * one frame at a time. The fixture builds the ads object with mediation ahead of the publisher and
 * collects each paid placement in a list. Most tests first step through start-up, then script how
 * a service behaves, show videos through the manager or a click, and step until the video has
 * gone. They then compare the rewards with what each service recorded. The services belong to the
 * fixture, so their scripts and call records last for a whole test and add up across its shows.
 */
#include "ads/Placements.h"
#include "ads/RewardedAdButton.h"
#include "ads/RewardedVideoManager.h"
#include "ads/providers/LevelPlayRewardedVideoManager.h"
#include "ads/providers/OrvikAdsRewardedVideoManager.h"
#include "ads/startup/LevelPlayRewardedAdsHandler.h"
#include "ads/startup/OrvikSDKManager.h"
#include "engine/canvas/Button.h"
#include "engine/system/Time.h"
#include "services/LocalServices.h"
#include "services/LocalServicesClock.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

using namespace support;
using Ads::RewardedAdButton;
using testing::ElementsAre;
using testing::IsEmpty;
using ButtonState = RewardedAdButton::ButtonState;

// A show requested before any frame has run is refused, as the first test checks, so tests step
// this many frames before they expect a video.
constexpr int kStartUpFrames = 12;

/// A base ahead of the engine's, so that the services outlive the scene.
struct WithServices {
  LocalServices services;
};

class RewardedVideoTest : protected WithServices, public EngineTest {
 protected:
  void SetUp() override {
    engine::OverlayRoot().AddChild("Clock").Add<LocalServicesClock>(services);
    Spawn([this](SceneObject& ads) {
      manager = ads.Add<RewardedVideoManager>();
      // The order of this list is the order of preference. The null entry makes every test run
      // with a gap between the providers, which the manager has to pass over to reach the
      // publisher.
      manager->references().adProvidersPriorityOrder = {
          ads.Add<LevelPlayRewardedVideoManager>(services.adMediation), nullptr,
          ads.Add<OrvikAdsRewardedVideoManager>(services.publisherAds, services.missionAnalytics)};
      ads.Add<LevelPlayRewardedAdsHandler>(services.adMediation).config().appKey = "0123abcde";
      ads.Add<OrvikSDKManager>(services.publisherCore, services.quillon);
    });
    // The placement arrives as a view, and emplace_back copies it into a string that is still
    // valid when the test reads the list later.
    manager->OnRewarded().Subscribe(*manager, [this](std::string_view placement) { rewards.emplace_back(placement); });
  }

  // The assertion leaves only this helper. A refused show therefore marks the test as failed, but
  // the test body goes on with its next line.
  void Watch(std::string_view placement) {
    ASSERT_TRUE(manager->ShowRewardedVideo(placement));
    WaitForTheEnd();
  }

  // Lets the video run for one second before closing it, so that it ends early but has really
  // started. The tests expect no reward for it.
  void Skip(std::string_view placement) {
    ASSERT_TRUE(manager->ShowRewardedVideo(placement));
    StepSeconds(1);
    services.video.Close();
    WaitForTheEnd();
  }

  void WaitForTheEnd() {
    ASSERT_TRUE(StepUntil([this] { return !services.video.IsShowing(); }));
  }

  static RewardedAdButton& SpawnButton() {
    return Spawn([](SceneObject& object) {
             object.transform().SetSizeDelta(Vec2(200));
             auto& button = object.Add<RewardedAdButton>();
             button.config().placementId = PLACEMENTS_ENUM::HINT;
             // The children carry the names of the states, which lets Indicators report the
             // button's state as plain text.
             button.references() = {object.AddChild("Available"), object.AddChild("Unavailable"),
                                    object.AddChild("Loading")};
           })
        .Get<RewardedAdButton>();
  }

  // Aims at the middle of the screen, so it works only while the button from SpawnButton covers
  // that point.
  static void ClickButton() { Click(engine::kScreenSize / 2.0f); }

  /// The names of the indicators that show.
  static std::string Indicators(const RewardedAdButton& button) {
    std::string names;
    // Names are joined without a separator. If two indicators showed at once, the result would be
    // a text such as "AvailableLoading" and match none of the expected names.
    for (const auto& child : button.object().children()) names += child->IsActive() ? child->name() : "";
    return names;
  }

  Handle<RewardedVideoManager> manager;
  std::vector<std::string> rewards;
};

TEST_F(RewardedVideoTest, StartsTheServicesAndLogsThePublishersProgressOnce) {
  EXPECT_FALSE(manager->ShowRewardedVideo("Hint"));
  Step(kStartUpFrames);
  // Reports the initialization by hand after the start-up frames. The completion line counted
  // below must still appear exactly once.
  services.publisherCore.ReportInitialized();

  EXPECT_EQ(services.adMediation.calls().integrationChecks, 1);
  EXPECT_EQ(services.adMediation.calls().appKey, "0123abcde");
  EXPECT_THAT(services.adMediation.calls().formats, ElementsAre(IAdMediation::AdFormat::Rewarded));
  EXPECT_EQ(log.Count("Module initialized: AnalyticsModule - Progress: 75%"), 1);
  EXPECT_EQ(log.Count("Orvik Core initialization completed"), 1);
  EXPECT_EQ(log.Count("Quillon SDK initialization completed"), 1);
}

TEST_F(RewardedVideoTest, TheGameStandsStillDuringAVideo) {
  Step(kStartUpFrames);
  const double before = engine::Time::Now();
  Watch("Hint");

  // Exact equality of the doubles is intended, since no game time at all may pass while the video
  // runs.
  EXPECT_EQ(engine::Time::Now(), before);
  EXPECT_THAT(services.adMediation.calls().pauses, ElementsAre(true, false));
}

TEST_F(RewardedVideoTest, EachProviderPaysEachWatchedVideoOnceAndNoSkippedOne) {
  struct Case {
    const char* provider;
    bool mediationHasAds;
    bool rewardsAfterClosing;
  };
  // The publisher case leaves out its last member, which aggregate initialization sets to false.
  const Case cases[] = {{"mediation", true, false}, {"mediation, rewarding late", true, true}, {"publisher", false}};
  Step(kStartUpFrames);
  for (const auto& [provider, mediationHasAds, rewardsAfterClosing] : cases) {
    services.adMediation.SetHasAds(mediationHasAds);
    services.adMediation.script().rewardsAfterClosing = rewardsAfterClosing;
    rewards.clear();
    // Skipped and watched videos alternate, so a reward kept over from a skipped one would turn up
    // as "RVFreeCoins" in the list.
    Skip("RVFreeCoins");
    Watch("Hint");
    Skip("RVFreeCoins");
    Watch("ExtraMoves");
    EXPECT_THAT(rewards, ElementsAre("Hint", "ExtraMoves")) << provider;
  }
  // This record is not cleared between the cases, yet it holds just four of the twelve shows. Both
  // mediation cases must therefore have left the publisher alone.
  EXPECT_THAT(services.publisherAds.shownPlacements(), ElementsAre("RVFreeCoins", "Hint", "RVFreeCoins", "ExtraMoves"));
}

TEST_F(RewardedVideoTest, ThePublisherStepsInUntilMediationHasAnAdAgain) {
  Step(kStartUpFrames);
  services.adMediation.SetHasAds(false);
  Watch("Hint");
  // No query is made between the two shows, so the change in availability must be enough to bring
  // mediation back.
  services.adMediation.SetHasAds(true);
  Watch("ExtraMoves");

  EXPECT_THAT(services.publisherAds.shownPlacements(), ElementsAre("Hint"));
  EXPECT_THAT(services.adMediation.calls().shownPlacements, ElementsAre("ExtraMoves"));
  EXPECT_THAT(rewards, ElementsAre("Hint", "ExtraMoves"));
}

TEST_F(RewardedVideoTest, AShowKeepsTheCurrentProviderButAQueryMovesToTheBest) {
  Step(kStartUpFrames);
  // The cap on "Hint" sends the first show to the publisher. "ExtraMoves" is not capped but stays
  // there, because a show does not look for a better provider while the current one can serve it.
  // The query then moves the manager back to mediation.
  services.adMediation.script().cappedPlacements = {"Hint", "RVRevive"};
  Watch("Hint");
  Watch("ExtraMoves");
  EXPECT_TRUE(manager->IsPlacementAvailable("RVFreeCoins"));
  Watch("RVFreeCoins");

  EXPECT_THAT(services.publisherAds.shownPlacements(), ElementsAre("Hint", "ExtraMoves"));
  EXPECT_THAT(services.adMediation.calls().shownPlacements, ElementsAre("RVFreeCoins"));
}

TEST_F(RewardedVideoTest, ThePublisherReportsTheMissionOfEachShowThatStarts) {
  services.adMediation.script().failsToStart = true;
  // Stored levels and attempts count from zero and reported ones from one, so 0 and 0 must come
  // out as level 1, "main_1" and attempt 1.
  store.SetInt("current_level", 0);
  store.SetInt("current_attempt", 0);
  Step(kStartUpFrames);
  // A refused show must not be reported. The single mission call counted below belongs to the show
  // that follows.
  services.publisherAds.script().refusesToShow = true;
  EXPECT_FALSE(manager->ShowRewardedVideo("Hint"));

  services.publisherAds.script().refusesToShow = false;
  Watch("");
  EXPECT_THAT(rewards, ElementsAre("default"));
  ASSERT_EQ(services.missionAnalytics.calls().size(), 1u);
  const MissionCall& call = services.missionAnalytics.calls().at(0);
  EXPECT_EQ(call.subject, "default");
  EXPECT_EQ(call.network, "OrvikAds");
  EXPECT_EQ(call.level, 1);
  using Entry = ParamDictionary::Entry;
  const ParamDictionary& mission = *call.additionalData->Get<NestedParams>("mission_data");
  // Compares the entries in sequence, so the order of the keys counts as well as their values.
  EXPECT_TRUE(std::ranges::equal(
      mission, std::vector<Entry>{
                   {"mission_id", 1}, {"mission_type", "main"}, {"mission_name", "main_1"}, {"mission_attempt", 1}}));
}

TEST_F(RewardedVideoTest, AButtonFollowsItsVideo) {
  RewardedAdButton& button = SpawnButton();
  EXPECT_EQ(Indicators(button), "Unavailable");
  EXPECT_FALSE(button.object().Get<engine::Button>().interactable);
  Step(kStartUpFrames);
  EXPECT_EQ(Indicators(button), "Available");

  button.SetCanRegisterClicks(false);
  ClickButton();
  EXPECT_FALSE(button.wasAdRequested());
  button.SetCanRegisterClicks(true);
  ClickButton();
  EXPECT_TRUE(button.wasAdRequested());
  // Checked without a step in between, so the button must change to Loading within the click
  // itself.
  EXPECT_EQ(Indicators(button), "Loading");

  WaitForTheEnd();
  EXPECT_EQ(Indicators(button), "Available");
  EXPECT_THAT(rewards, ElementsAre("Hint"));
}

TEST_F(RewardedVideoTest, AButtonDoesNotWaitForAVideoThatIsNotComing) {
  RewardedAdButton& button = SpawnButton();
  Step(kStartUpFrames);
  services.adMediation.script().failsToShow = true;
  ClickButton();
  // A failed mediation show is checked one frame after the click, whereas the two cases below must
  // settle before the click returns.
  Step();
  EXPECT_EQ(button.currentState(), ButtonState::Available);

  services.adMediation.SetHasAds(false);
  services.publisherAds.script().refusesToShow = true;
  ClickButton();
  EXPECT_EQ(button.currentState(), ButtonState::Available);

  services.publisherAds.SetHasAds(false);
  ClickButton();
  EXPECT_EQ(button.currentState(), ButtonState::Unavailable);
  EXPECT_THAT(rewards, IsEmpty());
}

}  // namespace
}  // namespace com::Vantrel
