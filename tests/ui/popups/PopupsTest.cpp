/*
 * Opens the unlock, objective, pause and retry popups in a launched game and checks their texts,
 * the messages they send and what they do to the player's coins. Overheard collects messages of
 * one type from the moment it is created, so it has to exist before the action it observes. The
 * retry tests share Offer, which opens the popup with a chosen balance around the price.
 */
#include "ads/Placements.h"
#include "ads/RewardedVideoManager.h"
#include "analytics/AmplitudeManager.h"
#include "core/FeedbackPlayer.h"
#include "engine/canvas/Text.h"
#include "level/LevelMessages.h"
#include "level/resources/Coins.h"
#include "level/resources/ResourceManager.h"
#include "level/unlocks/BoxUnlockData.h"
#include "puzzle/input/DragMessages.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/Popups.h"
#include "support/Videos.h"
#include "ui/popups/GameRetryPopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PopupData.h"

namespace com::Vantrel {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using ReviveType = ReviveFromRetryPopup::ReviveType;

constexpr PopupType kBox = PopupType::UnlockBoxPopup;
constexpr PopupType kObjective = PopupType::ObjectivePopup;
constexpr PopupType kPause = PopupType::PausePopup;
constexpr PopupType kRetry = PopupType::GameRetryPopup;

class PopupsTest : public GameTest {
 protected:
  void SetUp() override {
    // This saved progress puts the player one solved board away from a new box, which the first
    // test depends on.
    Launch({.saved = {{"current_level", 1}, {"current_Sub_level", 1}}});
    Player::WaitUntilReady();
  }
};

TEST_F(PopupsTest, ANewBoxIsAnnouncedAsItsLevelArrivesAndBlocksPlayUntilThePopupLeavesByItself) {
  Player().Solve();
  WaitUntilShown(kBox);
  StepSeconds(0.6f);
  SaveScreen("popup_unlock_box");
  EXPECT_EQ(PopupText(kBox, "Headline"), "New Box\n<color=#FFFFFF>Shoebox</color> Unlocked");
  const Overheard<OnDragStartMessage> drags;
  Drag(Player::GrabPoint(0), Player::CellCenter({0, 0}));
  // The drag would normally begin on a block, so the lack of a message shows that the popup holds
  // back the input.
  EXPECT_THAT(drags.messages, IsEmpty());

  StepSeconds(1);
  // Nobody presses anything from here on, so the popup has to start its own hide.
  EXPECT_TRUE(IsPopupUp(kBox));
  WaitUntilHidden(kBox);
}

TEST_F(PopupsTest, ABoxWithoutAPictureShowsNone) {
  ShowPopup<UnlockBoxPopupData>(std::make_shared<const ItemUnlockTileData>());
  EXPECT_FALSE(PopupOf(kBox).object().FindObject("Illustration")->IsActive());
}

TEST_F(PopupsTest, TheObjectiveTellsTargetTimeAndDifficulty) {
  for (const bool isHard : {false, true}) {
    ShowPopup<ObjectivePopupData>(95.0f, 24.0f, isHard);
    // Checked before time moves on: the sound belongs to the opening, and the difficulty picks it.
    EXPECT_EQ(feedback.sounds.back(), isHard ? "level_objective_hard" : "level_objective_normal");
    StepSeconds(2);
    EXPECT_EQ(PopupText(kObjective, "Title"), isHard ? "Hard Level!" : "Easy Level!");
    EXPECT_EQ(PopupOf(kObjective).object().FindObject("HardLevel")->IsActive(), isHard);
    // 95 seconds are one minute and 35 seconds, with both parts padded to two digits.
    EXPECT_EQ(PopupText(kObjective, "Time"), "01:35");
    EXPECT_EQ(PopupText(kObjective, "Amount"), "24");
    SaveScreen("popup_objective");
    // The next round opens the same type, so this one has to be gone first.
    WaitUntilHidden(kObjective);
  }
}

TEST_F(PopupsTest, ThePausePopupPausesWorksItsSwitchesAndResumesWithoutARestart) {
  const Overheard<PauseToggledMessage> pauses;
  const Overheard<PausePopup::RetryMessage> restarts;
  // Starting with haptics off makes the two switches go opposite ways, sound to off and haptics to
  // on, so a switch that merely turned things off would fail.
  FeedbackPlayer::Instance()->hapticsEnabled = false;
  ShowPopup<PausePopupData>();
  StepSeconds(0.2f);
  ClickInPopup(kPause, "RestartButton");  // too early to count
  WaitUntilShown(kPause);
  SaveScreen("popup_pause");

  ClickInPopup(kPause, "SoundToggle");
  ClickInPopup(kPause, "HapticsToggle");
  EXPECT_FALSE(FeedbackPlayer::Instance()->soundEnabled);
  EXPECT_TRUE(FeedbackPlayer::Instance()->hapticsEnabled);

  ClickInPopup(kPause, "CloseButton");
  // Closing does not resume at once. The message with false is sent only by the time the popup has
  // gone.
  EXPECT_THAT(pauses.messages, ElementsAre(PauseToggledMessage(true)));
  WaitUntilHidden(kPause);
  EXPECT_THAT(pauses.messages, ElementsAre(PauseToggledMessage(true), PauseToggledMessage(false)));
  // The early press on the restart button was dropped, not kept until the popup was ready.
  EXPECT_THAT(restarts.messages, IsEmpty());
}

class RetryPopupTest : public PopupsTest {
 protected:
  /// Begins the in-animation, with the player holding the price and some coins more.
  void Offer(int spareCoins) {
    // Replacing the listeners discards what they heard before and has them ready before the popup
    // can send anything.
    revives.emplace();
    refusals.emplace();
    ShowPopup<GameRetryPopupData>(GameEndData{EGameEndReason::MovesOver, 1});
    config = Find<GameRetryPopup>().config();
    // The price is read from the popup itself, so -1 leaves the player one coin short and 0 leaves
    // exactly the price, whatever the configured amount.
    ResourceManager::Instance()->SetResourceAmount(ResourceType::Coins, config.retryPrice + spareCoins);
  }

  GameRetryPopup::Config config;
  // Optional, so that listening begins in Offer and not with the fixture, which is built before
  // SetUp launches the game.
  std::optional<Overheard<ReviveFromRetryPopup>> revives;
  std::optional<Overheard<ReviveNotPurchased>> refusals;
};

TEST_F(RetryPopupTest, TooFewCoinsAndAnotherPlacementsRewardLetTheCountdownRunOut) {
  Offer(-1);
  WaitUntilShown(kRetry);
  // One coin short, so the press must neither revive nor take coins.
  ClickInPopup(kRetry, "PurchaseButton");
  // The reward is for the win placement, so this popup must ignore it and go on counting down.
  ASSERT_TRUE(RewardedVideoManager::Instance()->ShowRewardedVideo(PLACEMENTS::WIN));
  WatchVideo();
  StepSeconds(static_cast<float>(config.reviveTime) / 3);
  SaveScreen("popup_retry");
  EXPECT_EQ(PopupText(kRetry, "Title"), "Out Of Moves!");

  WaitUntilHidden(kRetry);
  EXPECT_EQ(refusals->messages.size(), 1u);
  EXPECT_TRUE(FindObject("LoseSet").IsActive());
  EXPECT_THAT(revives->messages, IsEmpty());
  EXPECT_EQ(CoinsHeld(), config.retryPrice - 1);
}

TEST_F(RetryPopupTest, APurchaseDuringTheInAnimationIsPaidWhenThatEnds) {
  Offer(0);
  StepSeconds(0.1f);
  ClickInPopup(kRetry, "PurchaseButton");
  // Makes sure that the press fell into the in-animation, or the test would only cover an ordinary
  // purchase.
  ASSERT_EQ(PopupOf(kRetry).AnimationStatus(), "Animating");
  StepSeconds(1);

  EXPECT_THAT(revives->messages, ElementsAre(ReviveFromRetryPopup(ReviveType::purchased)));
  EXPECT_THAT(refusals->messages, IsEmpty());
  EXPECT_EQ(CoinsHeld(), 0);
  const auto& events = AmplitudeManager::Instance()->cachedEvents();
  // A single event shows that the price was taken once, though the press came before the popup was
  // ready.
  EXPECT_EQ(std::ranges::count(events, "resource_event", &AmplitudeManager::CachedAnalyticsEvent::EventName), 1);
}

TEST_F(RetryPopupTest, AVideoRevivesForFreeEvenWhenThePriceIsPressedAfterIt) {
  Offer(0);
  WaitUntilShown(kRetry);
  ClickInPopup(kRetry, "WatchButton");
  WatchVideo();
  // The revive has already been granted, so this press must cost nothing even though the player
  // can afford the price.
  ClickInPopup(kRetry, "PurchaseButton");
  WaitUntilHidden(kRetry);
  EXPECT_THAT(revives->messages, ElementsAre(ReviveFromRetryPopup(ReviveType::fromAd)));
  EXPECT_EQ(CoinsHeld(), config.retryPrice);
}

}  // namespace
}  // namespace com::Vantrel
