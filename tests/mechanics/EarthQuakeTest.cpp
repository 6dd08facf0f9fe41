/*
 * Runs a small board with an earthquake on it and checks when quakes come, what they throw back
 * and how they stop. The fixture launches the game and puts box 0 on its slot through the rules,
 * so each test begins with something to throw. Tests then step time and read the warning sign, the
 * board, the tray and the count of logged quakes.
 */
#include "BoardSetUp.h"
#include "level/GamePlayManager.h"
#include "level/LevelMovesCounter.h"
#include "mechanics/EarthQuake.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace com::Vantrel {
namespace {

using namespace support;

class EarthQuakeTest : public GameTest {
 protected:
  void SetUp() override {
    Launch({.editContent = WithBoard({.rows = {"AAABB", "CADDB", "CEEFG"}, .hasEarthquake = true})});
    Player::WaitUntilReady();
    ASSERT_TRUE(PutOnItsSlot(0));
  }

  static EarthQuake& Quake() { return Find<EarthQuake>(); }
  static bool IsSignShown() { return Quake().references().earthquakeVisuals->IsActive(); }
  static bool IsBoxOnTheBoard() { return Player::Board()[0][0] == 'A'; }
  static float HalfAShake() { return static_cast<float>(Quake().config().shakeDuration) / 2; }
  int QuakeCount() const { return log.Count("Earthquake triggered!"); }
};

TEST_F(EarthQuakeTest, ShakesTheBoardAndThrowsABoxBackHalfWayForFree) {
  const Transform& shaken = *Quake().references().shakeTransform;
  const Vec2 atRest = shaken.anchoredPosition();
  ASSERT_TRUE(StepUntil(IsSignShown));
  // The two steps straddle the middle of the shake: 0.4 s before it the box still lies there, and
  // 0.65 s after it both box and sign are gone.
  StepSeconds(HalfAShake() - 0.4f);
  EXPECT_GT(glm::distance(shaken.anchoredPosition(), atRest), 0.01f);
  EXPECT_TRUE(IsBoxOnTheBoard());

  StepSeconds(1.05f);
  EXPECT_FALSE(IsBoxOnTheBoard());
  EXPECT_FALSE(IsSignShown());

  StepSeconds(HalfAShake());
  EXPECT_THAT(Player::PiecesInTray(), testing::Contains(0));
  EXPECT_LT(glm::distance(shaken.anchoredPosition(), atRest), 0.01f);
  EXPECT_EQ(Find<LevelMovesCounter>().GetMovesLeft(), 10);
}

TEST_F(EarthQuakeTest, ComesEveryTenSecondsFromTheLatestStart) {
  // Starting again restarts the wait, so the quakes fall at 10 s and 20 s from here: none by 9.9
  // s, two by 20.1 s.
  Quake().Initialize();
  StepSeconds(9.9f);
  EXPECT_EQ(QuakeCount(), 0);
  StepSeconds(10.2f);
  EXPECT_EQ(QuakeCount(), 2);
}

TEST_F(EarthQuakeTest, ThrowsNothingOnceTheGameIsOver) {
  ASSERT_TRUE(StepUntil(IsSignShown));
  GamePlayManager::Instance()->isGameOver = true;
  StepSeconds(25);

  EXPECT_TRUE(IsBoxOnTheBoard());
  EXPECT_FALSE(IsSignShown());
  EXPECT_EQ(QuakeCount(), 2);  // the wait for the second had already begun
}

TEST_F(EarthQuakeTest, AResetEndsTheQuakesButNotTheOneUnderWay) {
  ASSERT_TRUE(StepUntil(IsSignShown));
  Quake().ResetEarthquake();
  EXPECT_FALSE(IsSignShown());
  // Twelve seconds is longer than the ten between quakes, so a second one would have been logged
  // had the reset not ended the cycle.
  StepSeconds(12);

  EXPECT_FALSE(IsBoxOnTheBoard());
  EXPECT_EQ(QuakeCount(), 1);
}

}  // namespace
}  // namespace com::Vantrel
