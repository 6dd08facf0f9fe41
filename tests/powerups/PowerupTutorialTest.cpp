/*
 * Checks the tutorial that starts at a level where a power-up unlocks. PlayAt reaches such a level
 * without the bar; a changed stored level followed by a restart reaches it with the bar, where the
 * unlock popup comes first and then the blocker and the hand. A stored flag for the power-up keeps
 * the tutorial from starting twice.
 */
#include "PowerupTest.h"
#include "engine/canvas/CanvasGroup.h"
#include "powerups/tutorial/FTUEHandFxTap.h"
#include "powerups/tutorial/PowerupFTUE.h"

namespace com::Vantrel {
namespace {

using namespace support;

constexpr PopupType kUnlock = PopupType::UnlockPowerupPopup;

class PowerupTutorialTest : public PowerupTest {
 protected:
  static bool IsTeaching() { return Find<PowerupFTUE>().currentData().isFtueInProgress; }
  static float BlockerAlpha() { return Find<PowerupFTUE>().references().UIBlockerCanvasGroup->alpha; }
  static float HandAlpha(const PowerupProfile& profile) {
    return ButtonOf(profile).ftueHandFxTap->references().canvasGroup->alpha;
  }
};

TEST_F(PowerupTutorialTest, WithoutTheBarTheUnlockLevelIsNeitherDimmedNorBlocked) {
  Launch();
  PlayAt(moves().unlockLevel);
  EXPECT_TRUE(IsTeaching());
  EXPECT_EQ(store.GetInt("is_ftue_shown_for_powerup_PlusMoves"), 1);
  // The tutorial counts as started and shown, but with no button to point at, a blocker would
  // leave the player stuck, so the board must still take a drag.
  EXPECT_EQ(BlockerAlpha(), 0);

  Player().DragToSolution(0);
  EXPECT_EQ(Player::Board().front(), "AAA");
}

TEST_F(PowerupTutorialTest, WithTheBarOnlyTheNewButtonWorksUntilItHasBeenUsed) {
  PlayAt(kLateLevel);
  // Changed under the running game; the restart then sets up this level together with the bar.
  store.SetInt("current_level", hint().unlockLevel);
  RestartFromPausePopup();
  WaitUntilShown(kUnlock);
  StepSeconds(1);
  SaveScreen("popup_unlock_powerup");
  EXPECT_EQ(PopupText(kUnlock, "Headline"), "You have unlocked \n<color=#FF8F3D>Bright Idea</color>");
  // The hand waits for the popup to go, even after the popup has been up for a second.
  EXPECT_EQ(HandAlpha(hint()), 0);

  WaitUntilHidden(kUnlock);
  SaveScreen("powerup_tutorial");
  EXPECT_EQ(BlockerAlpha(), 1);
  EXPECT_EQ(HandAlpha(hint()), 1);
  EXPECT_EQ(HandAlpha(moves()), 0);
  // The same press works further down, once the new power-up has been used.
  Click(*ButtonOf(moves()).button);
  EXPECT_FALSE(controller().IsPowerupInUse(moves().identity));

  Click(*ButtonOf(hint()).button);
  EXPECT_FALSE(IsTeaching());
  EXPECT_EQ(BlockerAlpha(), 0);
  EXPECT_EQ(HandAlpha(hint()), 0);
  Click(*ButtonOf(moves()).button);
  EXPECT_TRUE(controller().IsPowerupInUse(moves().identity));
}

TEST_F(PowerupTutorialTest, ALevelWhereNothingUnlocksSetsNoFlag) {
  PlayAt(kLateLevel);
  EXPECT_FALSE(IsTeaching());
  // A flag written without a power-up would have the bare prefix as its key.
  EXPECT_FALSE(store.HasKey("is_ftue_shown_for_powerup_"));
}

TEST_F(PowerupTutorialTest, WithTheBarNothingIsBlockedWhileThePowerupCanBeNeitherUsedNorBought) {
  // Blocking needs a way out: a unit in stock, or coins to buy a pack. With neither, the player
  // could not press the button to any effect, so the board stays free.
  const struct {
    int stock;
    bool coinsForAPack, blocked;
  } cases[] = {{0, false, false}, {0, true, true}, {1, false, true}};
  for (const auto& [stock, coinsForAPack, blocked] : cases) {
    SCOPED_TRACE(testing::Message() << stock << " in stock, coins for a pack: " << coinsForAPack);
    // The flag left by the previous case would keep the tutorial from starting again.
    store = MemoryStore();
    PlayAt(kLateLevel);
    Hold(hint().resourceType, stock);
    // Either exactly the price of a pack or one coin short of it.
    Hold(ResourceType::Coins, hint().bulkPrice() - (coinsForAPack ? 0 : 1));
    store.SetInt("current_level", hint().unlockLevel);
    RestartFromPausePopup();
    WaitUntilHidden(kUnlock);
    EXPECT_TRUE(IsTeaching());
    EXPECT_EQ(BlockerAlpha(), blocked ? 1 : 0);
    if (!blocked) {
      Player().DragToSolution(0);
      EXPECT_EQ(Player::Board().front(), "AAA");
    }
  }
}

TEST_F(PowerupTutorialTest, TheSameLevelSetUpAgainHasNoTutorial) {
  Launch();
  PlayAt(moves().unlockLevel);
  // The first setup stored the flag, so this one at the same level finds it and shows neither
  // popup nor blocker.
  RestartFromPausePopup();
  EXPECT_FALSE(IsTeaching());
  EXPECT_EQ(BlockerAlpha(), 0);
  EXPECT_FALSE(IsPopupUp(kUnlock));
  EXPECT_FALSE(store.HasKey("is_ftue_shown_for_identity_PlusMoves"));
}

}  // namespace
}  // namespace com::Vantrel
