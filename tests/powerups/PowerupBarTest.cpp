/*
 * Plays the power-up bar through its buttons and popups in a running game. A test launches a level
 * and, when it needs buttons, restarts it from the pause popup, because the bar is still empty
 * after a plain launch. Results are read back from the held resources, the button labels and
 * fills, the usage badges and the flame's alpha.
 */
#include "PowerupTest.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "level/LevelMovesCounter.h"
#include "powerups/usage/PowerupCanvasGroupToggleOnUsage.h"
#include "powerups/usage/PowerupDisplayContainer.h"
#include "powerups/usage/PowerupUsageDisplay.h"

namespace com::Vantrel {
namespace {

using namespace support;

constexpr PopupType kPurchase = PopupType::PurchasePowerupPopup;
constexpr PopupType kTooPoor = PopupType::InsufficeintCurrencyPopup;

class PowerupBarTest : public PowerupTest {
 protected:
  // Leaves no stock of the moves power-up and missingCoins fewer coins than a pack costs, then
  // opens the offer. The restart fills the bar, so ButtonOf would find no entry without it.
  void OpenPurchasePopup(int missingCoins) {
    PlayAt(kLateLevel);
    Hold(ResourceType::Coins, moves().bulkPrice() - missingCoins);
    Hold(moves().resourceType, 0);
    RestartFromPausePopup();
    EXPECT_EQ(ButtonOf(moves()).text->text(), fmt::format("<sprite name=\"coin\"> {}", moves().bulkPrice()));
    Click(*ButtonOf(moves()).button);
    WaitUntilShown(kPurchase);
  }

  static auto& badges() { return Find<PowerupDisplayContainer>().state().powerupUsageDisplays; }
  static float FlameAlpha() { return Find<PowerupCanvasGroupToggleOnUsage>().references().canvasGroup->alpha; }
};

TEST_F(PowerupBarTest, AfterARestartAPackIsBoughtAndAPowerupIsUsedUntilItsTimeRunsOut) {
  OpenPurchasePopup(0);
  SaveScreen("popup_purchase");
  ClickInPopup(kPurchase, "BuyButton");
  WaitUntilHidden(kPurchase);
  EXPECT_EQ(Held(ResourceType::Coins), 0);
  EXPECT_EQ(ButtonOf(moves()).text->text(), fmt::format("x{}", moves().bulkBuyCount));

  const int movesBefore = Find<LevelMovesCounter>().GetMovesLeft();
  Click(*ButtonOf(moves()).button);
  StepSeconds(moves().duration / 4);
  // This second press, a quarter into the use, must change nothing: the moves grow by 10 and not
  // 20, and the fill is 1 - 1/4 = 0.75 instead of starting again at 1.
  Click(*ButtonOf(moves()).button);
  SaveScreen("powerup_in_use");
  EXPECT_EQ(Find<LevelMovesCounter>().GetMovesLeft(), movesBefore + 10);
  EXPECT_NEAR(ButtonOf(moves()).progressImage->fillAmount, 0.75, 0.03);
  EXPECT_NEAR(badges().at(moves().identity)->references().cooldownProgress->fillAmount, 0.75, 0.03);
  EXPECT_EQ(FlameAlpha(), 1);

  // Together with the quarter above this makes 1.25 durations, enough for the use to run out.
  StepSeconds(moves().duration);
  EXPECT_TRUE(badges().empty());
  EXPECT_EQ(FlameAlpha(), 0);
  EXPECT_EQ(ButtonOf(moves()).text->text(), fmt::format("x{}", moves().bulkBuyCount - 1));
  EXPECT_TRUE(ButtonOf(moves()).text->object().IsActive());
  EXPECT_TRUE(ButtonOf(moves()).button->IsInteractable());
}

TEST_F(PowerupBarTest, WithOneCoinTooFewNothingIsBoughtAndAPopupSaysWhy) {
  OpenPurchasePopup(1);
  ClickInPopup(kPurchase, "BuyButton");
  WaitUntilShown(kTooPoor);
  SaveScreen("popup_insufficient_currency");
  EXPECT_EQ(Held(ResourceType::Coins), moves().bulkPrice() - 1);
  EXPECT_EQ(Held(moves().resourceType), 0);

  ClickInPopup(kTooPoor, "ContinueButton");
  WaitUntilHidden(kTooPoor);
  EXPECT_FALSE(IsPopupUp(kPurchase));
}

TEST_F(PowerupBarTest, ClosingTheOfferBuysNothingEvenWhenBuyIsPressedAsItLeaves) {
  OpenPurchasePopup(0);
  ClickInPopup(kPurchase, "CloseButton");
  // The popup is already closing when this press arrives, so the coins must stay at the full price
  // of a pack.
  ClickInPopup(kPurchase, "BuyButton");
  WaitUntilHidden(kPurchase);
  EXPECT_EQ(Held(ResourceType::Coins), moves().bulkPrice());
}

TEST_F(PowerupBarTest, ALockedButtonNamesItsLevelAndAnUnusableOneIsFaint) {
  // The argument of PlayAt reads a profile from the scene, so a game has to be running before
  // PlayAt launches its own.
  Launch();
  PlayAt(moves().unlockLevel + 1);
  RestartFromPausePopup();
  // The second restart sets up a bar that already has buttons; the count below would show any that
  // piled up.
  RestartFromPausePopup();
  StepSeconds(1);
  SaveScreen("powerup_bar");
  EXPECT_EQ(Find<PowerupUIContainer>().object().children().size(), controller().powerups().size());

  Click(*ButtonOf(hint()).button);
  EXPECT_FALSE(controller().IsPowerupInUse(hint().identity));
  // The label is one higher than the stored level: an unlockLevel of 5 would read "Lvl 6".
  EXPECT_EQ(ButtonOf(hint()).text->text(), fmt::format("Lvl {}", hint().unlockLevel + 1));

  controller().SetAllPowerupUseableStatus(false);
  EXPECT_EQ(ButtonOf(hint()).canvasGroup->alpha, 1);
  EXPECT_FLOAT_EQ(ButtonOf(moves()).canvasGroup->alpha, 0.3f);
  EXPECT_FALSE(ButtonOf(moves()).button->IsInteractable());
}

TEST_F(PowerupBarTest, BeforeTheHudIsSetUpThereIsNoButtonAndNoBadge) {
  PlayAt(kLateLevel);
  ASSERT_TRUE(controller().TryConsumePowerup(hint().identity));
  EXPECT_TRUE(Find<PowerupUIContainer>().object().children().empty());
  EXPECT_TRUE(badges().empty());
}

TEST_F(PowerupBarTest, AToggleThatIsEnabledInTheMiddleOfAUseShowsAtOnce) {
  PlayAt(kLateLevel);
  // Switched off here, the toggle misses the start of the use and has to find the running use when
  // it is enabled again.
  Find<PowerupCanvasGroupToggleOnUsage>().SetEnabled(false);
  ASSERT_TRUE(controller().TryConsumePowerup(moves().identity));
  Find<PowerupCanvasGroupToggleOnUsage>().SetEnabled(true);
  EXPECT_EQ(FlameAlpha(), 1);
}

}  // namespace
}  // namespace com::Vantrel
