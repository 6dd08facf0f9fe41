/*
 * Plays levels to a win or a loss and follows the result screen until the next board is ready,
 * checking coins, stored progress and analytics on the way. A win owes 50 coins, which Continue,
 * quitting or the next launch pays, while a rewarded video pays 100 instead if it comes before
 * that. A loss leads to a restart, with ten more moves after a video. The helpers stop at
 * different moments, because much here depends on whether the screen is still opening, open or
 * leaving.
 */
#include "ads/Placements.h"
#include "ads/RewardedVideoManager.h"
#include "analytics/OnAnalyticsEventLogged.h"
#include "core/bus/GlobalMessageSystem.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/system/Application.h"
#include "level/GamePlayManager.h"
#include "powerups/tutorial/PowerupFTUE.h"
#include "support/Analytics.h"
#include "support/FlowTest.h"
#include "support/Popups.h"
#include "support/Videos.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/ScreenData.h"
#include "ui/screens/ScreenManager.h"

namespace com::Vantrel {
namespace {

using namespace support;

class ResultScreenTest : public FlowTest {
 protected:
  void WinThirdLevel() {
    // The position names the main level, the sub-level and the running number, counted from zero
    // with three sub-levels each: 2 * 3 + 2 = 8, shown as level 3. With no coins at the start, a
    // balance is exactly what the win has paid.
    Play({.position = {2, 2, 8}, .saved = {{"Resource_Coins", 0}}});
    ClearBoard();
    WaitForResult();
  }

  // Returns without waiting for the result screen, so a test can act while the screen is still
  // coming in.
  void Lose() {
    Play({.moves = 3});
    RunOutOfMoves();
  }

  // Stops as soon as the coins arrive, while the screen is still up. The balance must be zero
  // beforehand, or the wait would end at once.
  static void ContinueUntilPaid() {
    Click(FindObject("ContinueButton"));
    ASSERT_TRUE(StepUntil([] { return Coins() > 0; }));
  }

  /// As a provider would that reports a reward late, or twice.
  static void Reward(std::string_view placement) {
    Event<std::string_view> rewarded = RewardedVideoManager::Instance()->OnRewarded();
    rewarded.Raise(placement);
  }

  static void ExpectBackInTheGame() {
    WaitForResultToClose();
    Player::WaitUntilReady();
    EXPECT_EQ(ScreenManager::Instance()->GetCurrentScreenID(), ScreenID::GameScreen);
  }
};

TEST_F(ResultScreenTest, ContinuePaysFiftyAndTheNextLevelLoads) {
  WinThirdLevel();
  EXPECT_EQ(Find<ResultScreen>().references().reasonText->text(), "level 3 cleared!");
  EXPECT_EQ(TextOf("CoinsWon"), "+50");
  EXPECT_FALSE(FindObject("TryAgainButton").IsActive());

  Click(FindObject("ContinueButton"));
  // The press alone pays nothing yet. The payment follows a little later, which leaves a gap that
  // other tests use.
  EXPECT_EQ(Coins(), 0);
  ExpectBackInTheGame();
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(TextOf("Coins"), "50");
  EXPECT_EQ(TextOf("LevelText"), "Level 4");
}

TEST_F(ResultScreenTest, ThePaymentIsOneWriteAndOutlastsAKill) {
  WinThirdLevel();
  const int writes = store.writeCount;
  ContinueUntilPaid();
  // Adding the coins and clearing the debt share one write, so a kill cannot fall between them and
  // leave the win paid twice or not at all.
  EXPECT_EQ(store.writeCount, writes + 1);
  EXPECT_FALSE(engine::KeyValueStore(store.saved).HasKey("level_reward_owed"));

  Kill();
  Relaunch();
  Player::WaitUntilReady();
  EXPECT_EQ(TextOf("Coins"), "50");
  EXPECT_EQ(TextOf("LevelText"), "Level 4");
}

TEST_F(ResultScreenTest, AWinThatAKillLeftUnpaidIsPaidOnceAtTheNextLaunch) {
  // All of these lie between the win and its payment, the last one just after Continue has been
  // pressed.
  const std::function<void()> momentsBeforeThePayment[] = {
      [] { StepSeconds(1); },  // the truck flies out
      [] { WaitForResult(); },
      [] {
        WaitForResult();
        Click(FindObject("ContinueButton"));
        StepSeconds(0.2f);
      },
  };
  for (const auto& waitForTheMoment : momentsBeforeThePayment) {
    Play({.position = {2, 2, 8}, .saved = {{"Resource_Coins", 0}}});
    player.Solve();
    waitForTheMoment();
    // Proves that the kill comes before the payment; otherwise the relaunch would have nothing to
    // pay.
    ASSERT_EQ(Coins(), 0);
    Kill();

    Relaunch();
    ASSERT_TRUE(StepUntil([] { return Coins() == 50; }));
    // The balance reaches 50 at once while the label still counts up, so at this moment the two
    // must differ.
    EXPECT_NE(TextOf("Coins"), "50") << "The coins were not seen to come";
    EXPECT_LT(FindObject("Curtain").Get<engine::CanvasGroup>().alpha, 0.05f) << "The count began behind the curtain";
    Player::WaitUntilReady();
    EXPECT_EQ(TextOf("Coins"), "50");
    EXPECT_EQ(TextOf("LevelText"), "Level 4");

    // A further launch must find no debt left, or the balance would rise to 100.
    Kill();
    Relaunch();
    Player::WaitUntilReady();
    EXPECT_EQ(Coins(), 50);
  }
}

// Whatever the player or the game does before the curtain has gone, the launch pays what it found owing, and once.
TEST_F(ResultScreenTest, ALaunchThatOwesPaysOnceWhateverComesFirst) {
  struct FirstThing {
    std::string name;
    LevelPosition position;
    std::function<void(ResultScreenTest&)> happen;
  };
  // The saved position is chosen to bring the event about: the unlock popup and the tutorial hand
  // each need their own level. A quit relaunches directly, while a kill ends the game first.
  const FirstThing firstThings[] = {
      {"nothing", {1, 0, 3}, [](ResultScreenTest&) {}},
      {"an unlock popup", {0, 2, 2}, [](ResultScreenTest&) { WaitUntilShown(PopupType::UnlockBoxPopup); }},
      {"the tutorial hand",
       {3, 1, 10},
       [](ResultScreenTest&) {
         ASSERT_TRUE(StepUntil([] { return Find<PowerupFTUE>().currentData().isFtueInProgress; }));
       }},
      {"a Retry", {1, 0, 3}, [](ResultScreenTest&) { RestartFromPausePopup(); }},
      {"a pause",
       {1, 0, 3},
       [](ResultScreenTest&) {
         engine::Application::SetPaused(engine::PauseReason::Background, true);
         StepSeconds(2);
         engine::Application::SetPaused(engine::PauseReason::Background, false);
       }},
      {"a quit", {1, 0, 3}, [](ResultScreenTest& test) { test.Relaunch(); }},
      {"a kill",
       {1, 0, 3},
       [](ResultScreenTest& test) {
         test.Kill();
         test.Relaunch();
       }},
  };
  for (const FirstThing& first : firstThings) {
    SCOPED_TRACE("first " + first.name);
    // Launches with 70 coins and a debt of 50, so one payment makes 120 and a second would show as
    // 170.
    Launch({.saved = {{"current_Main_level", first.position.mainLevel},
                      {"current_Sub_level", first.position.subLevel},
                      {"current_level", first.position.level},
                      {"Resource_Coins", 70},
                      {"level_reward_owed", 50}}});
    ASSERT_TRUE(StepUntil([] { return ScreenManager::Instance()->GetCurrentScreenID() == ScreenID::GameScreen; }));
    first.happen(*this);
    ASSERT_TRUE(StepUntil([] { return Coins() == 120; }, 30));
    // Time enough for a second payment to show itself, here and again after the relaunch below.
    StepSeconds(5);
    EXPECT_EQ(Coins(), 120);

    Kill();
    Relaunch();
    StepSeconds(5);
    EXPECT_EQ(Coins(), 120);
    EXPECT_FALSE(engine::KeyValueStore(store.saved).HasKey("level_reward_owed"));
  }
}

TEST_F(ResultScreenTest, EachWinPaysAfresh) {
  Play({.subLevels = {1}});
  ClearBoard();
  WaitForResult();
  Click(FindObject("ContinueButton"));
  // The reward arrives before Continue has paid, so the first win brings 100 in place of 50. The
  // second win adds 50, which makes 150.
  Reward(PLACEMENTS::WIN);
  ExpectBackInTheGame();

  ClearBoard();
  WaitForResult();
  // The second screen must not start out in the paid state that the first one ended in.
  EXPECT_FALSE(FindObject("CoinDeposit").IsActive());
  Click(FindObject("ContinueButton"));
  ExpectBackInTheGame();
  EXPECT_EQ(Coins(), 150);
}

TEST_F(ResultScreenTest, TheVideoPaysAHundredInsteadAndOnlyOnce) {
  WinThirdLevel();
  // This reward belongs to another placement and must neither pay nor close the screen.
  Reward(PLACEMENTS::REVIVE);
  Click(FindObject("DoubleRewardButton"));
  WatchVideo();
  // A repeated report of the same video. Paying it too would make 200.
  Reward(PLACEMENTS::WIN);
  ExpectBackInTheGame();
  EXPECT_EQ(Coins(), 100);
}

TEST_F(ResultScreenTest, NoVideoCanBeStartedWhileItFadesOut) {
  WinThirdLevel();
  // The reward pays and starts the fade, so the button pressed next is already on its way out.
  Reward(PLACEMENTS::WIN);
  Click(FindObject("DoubleRewardButton"));
  EXPECT_FALSE(StepUntil(IsVideoPlaying, 0.1f));
  ExpectBackInTheGame();
}

TEST_F(ResultScreenTest, ASecondContinueDoesNotPayAgainButAVideoStillDoes) {
  WinThirdLevel();
  ContinueUntilPaid();
  // Switches the footer back on so that a second press can reach the button after the first has
  // paid.
  FindObject("WinFooter").SetActive(true);
  Click(FindObject("ContinueButton"));
  StepSeconds(0.8f);
  EXPECT_EQ(Coins(), 50);

  // Unlike a reward that comes before the payment, this one is added to the 50 already paid, hence
  // 150.
  Reward(PLACEMENTS::WIN);
  ExpectBackInTheGame();
  EXPECT_EQ(Coins(), 150);
}

TEST_F(ResultScreenTest, QuittingPaysOnlyAWinThatIsStillUnpaid) {
  // Quitting settles an untouched win with 50, adds nothing after Continue has paid, and leaves
  // the 100 of a video as they are.
  const std::pair<std::function<void()>, int> cases[] = {
      {[] {}, 50},
      {ContinueUntilPaid, 50},
      {[] { Reward(PLACEMENTS::WIN); }, 100},
  };
  for (const auto& [act, coins] : cases) {
    WinThirdLevel();
    act();
    Quit();
    // Read from the stored values, since the game has ended and what counts is what the next
    // launch will find.
    EXPECT_EQ(engine::KeyValueStore(store.saved).GetInt("Resource_Coins"), coins);
  }
}

TEST_F(ResultScreenTest, TheOpeningTellsWhetherTheMainLevelJustPlayedIsTheLast) {
  struct Case {
    LevelPosition position;
    bool wins;
    const char* isLastLevel;
  };
  // Main level 19 is the last. Winning {18, 2, 56} completes main level 18, so a value taken from
  // the progress after the win would already say "True"; the event must describe the level just
  // played.
  const Case cases[] = {
      {{18, 2, 56}, true, "False"},
      {{19, 2, 59}, true, "True"},
      {{18, 0, 54}, false, "False"},
      {{19, 0, 57}, false, "True"},
  };
  for (const auto& [position, wins, isLastLevel] : cases) {
    Play({.position = position, .moves = 3});
    wins ? ClearBoard() : RunOutOfMoves();
    WaitForResult();
    const ParamDictionary opened = Logged("screen_event").back();
    EXPECT_EQ(opened.Get<std::string>("screen_id"), "ResultScreen");
    EXPECT_EQ(opened.Get<std::string>("reason"), wins ? "PlacedAllBoxes" : "MovesOver");
    EXPECT_EQ(opened.Get<std::string>("isLastLevel"), isLastLevel) << testing::PrintToString(position);
    EXPECT_EQ(opened.Get<std::string>("isTutorial"), "False");
  }
}

TEST_F(ResultScreenTest, ATutorialIsNeverTheLastLevel) {
  // Losing at this position reports "True" in a normal game, as the last case above shows, so
  // "False" can only come from the tutorial.
  Play({.position = {19, 0, 57}, .moves = 3});
  GamePlayManager::Instance()->StartGame(EGameplayType::Tutorial);
  // The tutorial brings its own start, and its board must be ready before the moves are used up.
  Player::WaitUntilReady();
  RunOutOfMoves();
  WaitForResult();
  const ParamDictionary opened = Logged("screen_event").back();
  EXPECT_EQ(opened.Get<std::string>("isLastLevel"), "False");
  EXPECT_EQ(opened.Get<std::string>("isTutorial"), "True");
}

TEST_F(ResultScreenTest, EachPaymentIsLoggedWithTheBalanceBeforeIt) {
  // Both payments start from 30 coins and must log 30 as the balance, not 80 or 130.
  const std::pair<std::function<void()>, std::string> payments[] = {
      {[] { Click(FindObject("ContinueButton")); }, "amount=50 reason='PlacedAllBoxes'"},
      {[] { Reward(PLACEMENTS::WIN); }, "amount=100 reason='RVBoostWinReward'"},
  };
  for (const auto& [pay, payment] : payments) {
    Play({.position = {2, 2, 8}, .saved = {{"Resource_Coins", 30}}});
    ClearBoard();
    WaitForResult();
    pay();
    ExpectBackInTheGame();
    const std::vector<ParamDictionary> logged = Logged("resource_event");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(OwnParamsText(logged[0]), "resource_id='Coins' " + payment +
                                            " reason_amount=0 current_balance=30 action='claim' "
                                            "internal_event_name='resource_event'");
  }
}

TEST_F(ResultScreenTest, TheLevelsCoinsReachTheAnalyticsBeforeTheLineThatPaysThem) {
  constexpr std::string_view kLine = "Rewarding user with coins: 50";
  std::vector<int> linesWhenLogged;  // by subscriptions that last until the next launch
  // The subscriber notes how many payment lines the log holds when the event arrives. If that is
  // still the count from before the payment, the event came first; a line written earlier would
  // make it one more.
  const auto expectTheEventFirst = [&](std::string_view path, const std::function<void()>& pay) {
    SCOPED_TRACE(path);
    const int linesBefore = log.Count(kLine);
    linesWhenLogged.clear();
    Bus().Subscribe<OnAnalyticsEventLogged>(engine::SceneRoot(), [&](const OnAnalyticsEventLogged& logged) {
      if (logged.analyticsEvent->EventName() == "resource_event") linesWhenLogged.push_back(log.Count(kLine));
    });
    pay();
    ASSERT_TRUE(StepUntil([&] { return log.Count(kLine) > linesBefore; }));
    EXPECT_THAT(linesWhenLogged, testing::ElementsAre(linesBefore));
  };

  WinThirdLevel();
  expectTheEventFirst("on Continue", [] { Click(FindObject("ContinueButton")); });
  // The launch itself pays, so the action below is empty. Launch returns before that happens,
  // which leaves time to subscribe.
  Launch({.saved = {{"level_reward_owed", 50}}});
  expectTheEventFirst("at the next launch", [] {});
}

TEST_F(ResultScreenTest, ALossRestartsTheBoardAndPaysNothing) {
  Lose();
  // Pressed while the screen is still coming in, so it must have no effect. The same press after
  // the wait restarts the board.
  Click(FindObject("TryAgainButton"));
  WaitForResult();
  EXPECT_FALSE(FindObject("CoinDeposit").IsActive()) << "Continue counted while the screen was still coming in";
  EXPECT_FALSE(FindObject("ContinueButton").IsActive());

  Click(FindObject("TryAgainButton"));
  ExpectBackInTheGame();
  // A plain restart gives the usual three moves, and no revive is logged for it.
  EXPECT_EQ(Moves(), 3);
  EXPECT_EQ(Coins(), 0);
  EXPECT_THAT(Logged("level_revive"), testing::IsEmpty());
}

TEST_F(ResultScreenTest, TheVideoRestartsALostBoardWithTenMoreMoves) {
  Lose();
  WaitForResult();
  Click(FindObject("ReviveButton"));
  WatchVideo();
  // A second report of the same video. The board must get 3 + 10 = 13 moves, not 23, and the
  // revive is logged once.
  Reward(PLACEMENTS::REVIVE_RESULT_SCREEN);
  ExpectBackInTheGame();
  EXPECT_EQ(Moves(), 13);
  EXPECT_EQ(Logged("level_revive").size(), 1u);
  // The revive data is static, so it has to be cleared once used, or a later board could start
  // with the extra moves too.
  EXPECT_EQ(GameScreenData::reviveData, nullptr);
}

TEST_F(ResultScreenTest, ARewardDuringTheShowIsCarriedOutWhenItEnds) {
  Lose();
  // Lose returns before the screen is fully open, so the reward has to be held until the show ends
  // and must not be lost.
  Reward(PLACEMENTS::REVIVE_RESULT_SCREEN);
  ExpectBackInTheGame();
  EXPECT_EQ(Moves(), 13);
}

TEST_F(ResultScreenTest, APendingReviveDoesNotOutliveItsGame) {
  Lose();
  Reward(PLACEMENTS::REVIVE_RESULT_SCREEN);
  // The relaunch happens within the same process, where static data could survive. Three moves
  // instead of 13 show that the waiting revive was dropped.
  Relaunch();
  Player::WaitUntilReady();
  EXPECT_EQ(Moves(), 3);
}

}  // namespace
}  // namespace com::Vantrel
