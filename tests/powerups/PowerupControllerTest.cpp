/*
 * Drives the power-up controller directly, without buttons, and checks when a use is granted, what
 * it costs and when it ends. Stock and permission are set first, then a use is tried and the clock
 * is stepped past chosen fractions of its duration. The last tests cover the level lock and the
 * refusal of bad profile data.
 */
#include "PowerupTest.h"
#include "level/LevelMessages.h"
#include "powerups/PowerupUnlockData.h"
#include "scene/powerups/PowerupProfiles.h"

namespace com::Vantrel {
namespace {

using namespace support;
using testing::HasSubstr;
using testing::ThrowsMessage;

using PowerupControllerTest = PowerupTest;

TEST_F(PowerupControllerTest, AUseSpendsOneUnitAndCannotBeRepeatedUntilItsTimeIsOver) {
  PlayAt(kLateLevel);
  // Listens from before the use starts, so the single end message counted below covers the whole
  // use.
  const Overheard<OnPowerNotInUseMessage> ends;
  Hold(hint().resourceType, 2);

  EXPECT_TRUE(controller().TryConsumePowerup(hint().identity));
  StepSeconds(hint().duration / 2);
  EXPECT_NEAR(controller().GetPowerupCurrentCoolDownTime(hint().identity), hint().duration / 2, 0.05);
  EXPECT_FALSE(controller().TryConsumePowerup(hint().identity));
  EXPECT_EQ(Held(hint().resourceType), 1);

  // Half a duration has already passed, so this goes well beyond the end, and the end must still
  // be announced just once.
  StepSeconds(hint().duration);
  EXPECT_EQ(ends.messages.size(), 1u);
  EXPECT_TRUE(controller().CanUsePowerup(hint().identity));
}

TEST_F(PowerupControllerTest, AUseIsRefusedWithoutStockOrPermission) {
  PlayAt(kLateLevel);
  Hold(hint().resourceType, 0);
  EXPECT_FALSE(controller().TryConsumePowerup(hint().identity));

  // Stock is back, so the missing permission is the sole reason for this refusal.
  Hold(hint().resourceType, 1);
  controller().SetAllPowerupUseableStatus(false);
  EXPECT_FALSE(controller().TryConsumePowerup(hint().identity));

  controller().SetAllPowerupUseableStatus(true);
  // Permission was just given back and one unit is held, so the next refusal comes from the reset.
  // The unit is still there at the end, as a refused use costs nothing.
  controller().Reset();
  EXPECT_FALSE(controller().TryConsumePowerup(hint().identity));
  EXPECT_EQ(Held(hint().resourceType), 1);
}

TEST_F(PowerupControllerTest, AUseStandsStillWhilePausedAndStillEndsAfterAFlyOut) {
  PlayAt(kLateLevel);
  Player().Solve();
  ASSERT_TRUE(controller().TryConsumePowerup(hint().identity));

  Bus().Publish(PauseToggledMessage(true));
  // Longer than the whole use: if paused time counted, the use would be over before play resumes.
  StepSeconds(hint().duration + 1);
  Bus().Publish(PauseToggledMessage(false));

  // Counting unpaused time alone, the use is checked 0.2 seconds before its end and then 0.2
  // seconds after it.
  StepSeconds(hint().duration - 0.2f);
  EXPECT_TRUE(controller().IsPowerupInUse(hint().identity));
  StepSeconds(0.4f);
  EXPECT_FALSE(controller().IsPowerupInUse(hint().identity));
}

TEST_F(PowerupControllerTest, APowerupIsLockedBelowItsLevelAndAStrangerIsRefusedByName) {
  Launch();
  // The lock follows the stored level at the time of the call, so no restart is needed. The unlock
  // level itself already counts as unlocked.
  store.SetInt("current_level", hint().unlockLevel - 1);
  EXPECT_TRUE(controller().Islocked(hint().identity));
  store.SetInt("current_level", hint().unlockLevel);
  EXPECT_FALSE(controller().Islocked(hint().identity));
  EXPECT_EQ(controller().currentData().powerupFeatureUnlockData().at(1).level(), hint().unlockLevel);

  const auto stranger = std::make_shared<const Identity>("Jetpack");
  EXPECT_THAT([&] { controller().Islocked(stranger); }, ThrowsMessage<std::out_of_range>(HasSubstr("Jetpack")));
}

TEST_F(PowerupControllerTest, AProfileWithANonsensicalAmountIsRefusedByItsField) {
  Launch();
  // In the last case both amounts fit an int but their product does not: 65536 * 32768 =
  // 2147483648, one more than a 32-bit int holds. The error then names the price.
  const std::pair<const char*, const char*> cases[] = {
      {R"("price": -1, "bulkBuyCount": 3, "duration": 1)", "price"},
      {R"("price": 1, "bulkBuyCount": -3, "duration": 1)", "bulkBuyCount"},
      {R"("price": 1, "bulkBuyCount": 3, "duration": -0.5)", "duration"},
      {R"("price": 65536, "bulkBuyCount": 32768, "duration": 1)", "price"},
  };
  for (const auto& [amounts, field] : cases) {
    // Doubled braces come out as single ones, so the text is a JSON object with the case's amounts
    // spliced in at the end.
    const std::string text = fmt::format(R"({{"name": "X", "unlockLevel": 1, {}}})", amounts);
    Identities identities;
    EXPECT_THAT([&] { ReadPowerupProfile(AssetNode::Parse(text, "x.json", game().assets()), identities); },
                ThrowsMessage<AssetError>(HasSubstr(field)));
  }
}

}  // namespace
}  // namespace com::Vantrel
