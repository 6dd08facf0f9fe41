/*
 * Plays the game from a fresh launch through all the boards of its main levels, dragging the
 * pieces as a player would, until it is back at the first board. Each win checks the place and
 * coins before it and the saved place after it. Meanwhile an observer gathers the mission calls at
 * each frame, and the end compares them, the store, the popups and the log with what a whole round
 * should leave.
 */
#include "level/LevelPosition.h"
#include "level/resources/ResourceManager.h"
#include "support/ContactSheet.h"
#include "support/Driver.h"
#include "support/FrameObserver.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace com::Vantrel {
namespace {

using namespace support;
using Kind = MissionCall::Kind;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Key;

constexpr int kMainLevels = 20;

class Playthrough : public GameTest {
 protected:
  const AllGridLevelsData& catalogue() const { return *game().content().catalogue; }
  // Levels number the boards from 0 across the main levels, so the place just after the last board
  // has the count of boards as its level.
  int BoardCount() const { return LevelPosition::At(catalogue(), kMainLevels, 0).level; }

  /// Wins the board that must come next, and checks that the win is saved at once.
  void WinBoard(int mainLevel, int subLevel) {
    SCOPED_TRACE(fmt::format("level {}, board {}", mainLevel + 1, subLevel + 1));
    const LevelPosition position = LevelPosition::At(catalogue(), mainLevel, subLevel);
    Driver::ReachBoard();
    ASSERT_TRUE(LevelPosition::Saved() == position);
    // Coins come with a whole main level, not with a board: on each board of the fourth, where
    // mainLevel is 3, there are 150.
    EXPECT_EQ(ResourceManager::Instance()->GetResourceAmount(ResourceType::Coins), 50 * mainLevel);
    boards.AddFrame();

    // A slow start, so that a quake finds something to throw off.
    Player().DragToSolution(0);
    if (catalogue().levels[mainLevel].subLevels[subLevel]->hasEarthquake) {
      // Piece 0 was just placed, so finding it in the tray means that a quake threw it back.
      ASSERT_TRUE(StepUntil([] { return std::ranges::count(Player::PiecesInTray(), 0) == 1; }));
    }
    Player().Solve();
    // After the last board this is the count of boards; the return to 0 shows only once the next
    // board is reached.
    EXPECT_EQ(std::get<int>(store.saved.at("current_level")), position.level + 1);
  }

  ContactSheet boards{{216, 384}, 10};
};

TEST_F(Playthrough, EveryBoardIsWonByPointerAndTheGameWrapsToTheFirst) {
  Launch();
  std::map<Kind, int> missionCalls;
  const FrameObserver observer([&] {
    for (const MissionCall& call : services().missionAnalytics.TakeCalls()) ++missionCalls[call.kind];
  });

  for (int mainLevel = 0; mainLevel < kMainLevels; ++mainLevel) {
    for (int subLevel = 0; subLevel < catalogue().levels[mainLevel].GetSubLevelsCount(); ++subLevel) {
      // A fatal failure in WinBoard ends only that function, so without this the test would play
      // on from a wrong place.
      ASSERT_NO_FATAL_FAILURE(WinBoard(mainLevel, subLevel));
    }
  }
  Driver::ReachBoard();
  boards.Save("all_boards");

  const engine::KeyValueStore::Values expected{
      {"current_Main_level", 0},
      {"current_Sub_level", 0},
      {"current_level", 0},
      {"current_attempt", 1},
      {"last_level_id", "0"},
      {"Resource_Coins", 50 * kMainLevels},
      {"is_tutorial_played_for_colored_manhole", 1},
      {"is_tutorial_played_for_non_colored_manhole", 1},
      {"SESSION_NUMBER_KEY", 1},
  };
  // A superset, as the store also holds other keys, such as those of the popups below.
  EXPECT_THAT(store.saved, IsSupersetOf(expected));

  const auto& unlocks = game().content().unlockProfiles;
  EXPECT_EQ(log.Count("Called POPUP SHOW=  UnlockBoxPopup"), std::ssize(unlocks));
  for (const auto& unlock : unlocks) {
    // The key counts from 0: an unlockLevel of 5 is saved under 4.
    EXPECT_THAT(store.saved, Contains(Key(fmt::format("is_popup_shown_for_UnlockedBox{}", unlock->unlockLevel - 1))));
  }

  // One start for the game itself, one for each board, and one for the first board again.
  EXPECT_EQ(missionCalls[Kind::Started], BoardCount() + 2);
  // Each board starts a mission, but only the last board of a main level completes one.
  EXPECT_EQ(missionCalls[Kind::Completed], kMainLevels);
  EXPECT_EQ(missionCalls[Kind::Failed] + missionCalls[Kind::Abandoned] + missionCalls[Kind::PowerUpUsed], 0);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace com::Vantrel
