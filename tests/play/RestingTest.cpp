// Resting changes nothing that a player could see: the same play, once with every frame stepped and once resting
// through the frames in which nothing is due, shows the same boards, moves, coins, saves, sounds and events at the same
// moments of the game's clock.

#include "level/LevelMovesCounter.h"
#include "level/LevelPosition.h"
#include "support/Driver.h"
#include "support/FrameObserver.h"
#include "support/HeadlessGame.h"
#include "support/Player.h"

namespace com::Vantrel {
namespace {

using namespace support;

/// What a player could tell of the game, from the moment of the game's clock at which it came to be so.
struct Moment {
  double time;
  std::string seen;
};

std::string StoreText(const engine::KeyValueStore::Values& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    text += key + '=' + std::visit([](const auto& held) { return fmt::format("{}", held); }, value) + ' ';
  }
  return text;
}

std::string Seen(const HeadlessGame& game) {
  std::string board;
  std::string moves;
  if (Player::IsBoardReady()) {
    board = fmt::format("{}", fmt::join(Player::Board(), "/"));
    moves = fmt::format("{}", HeadlessGame::Find<LevelMovesCounter>().config().moves);
  }
  const auto& events = game.services().analyticsClient.events();
  return fmt::format(
      "board {} moves {} | store {}| saved {}after {} writes | sounds {} | events {} {} | missions {} | "
      "log {}",
      board, moves, StoreText(game.store.values()), StoreText(game.store.saved), game.store.writeCount,
      fmt::join(game.feedback.sounds, ","), events.size(), events.empty() ? "" : events.back().name,
      game.services().missionAnalytics.calls().size(), game.log.lines.size());
}

/// Wins the first two boards, leaving the board alone a while before each, then lets a quake board stand untouched
/// while its quakes throw a box back, and wins it. Gives the frames rested while the quake board stood untouched.
int PlayAWhile(HeadlessGame& game) {
  game.Launch();
  StepSeconds(4);
  Driver::WinBoard();
  StepSeconds(4);
  Driver::WinBoard();
  StepSeconds(4);

  const AllGridLevelsData& catalogue = *game.game().content().catalogue;
  LevelPosition quakeBoard;
  while (!catalogue.levels.at(quakeBoard.mainLevel).subLevels[quakeBoard.subLevel]->hasEarthquake)
    quakeBoard = quakeBoard.Next(catalogue);
  quakeBoard.Store();
  game.Relaunch();
  Driver::ReachBoard();
  Player().DragToSolution(0);
  Player().DragToSolution(1);
  const int restedBefore = Resting::restedFrames();
  StepSeconds(25);
  const int rested = Resting::restedFrames() - restedBefore;
  Player().Solve();
  StepSeconds(4);
  return rested;
}

std::vector<Moment> Watch(bool rests) {
  HeadlessGame game;
  std::vector<Moment> moments;
  const FrameObserver observer([&] {
    std::string seen = Seen(game);
    if (moments.empty() || moments.back().seen != seen) moments.push_back({engine::Time::Now(), std::move(seen)});
  });
  std::optional<Resting> resting;
  if (rests) resting.emplace();
  const int restedOnQuakeBoard = PlayAWhile(game);
  // Between its quakes, which move for two and a half seconds in ten, the board rests.
  if (rests) {
    EXPECT_GT(restedOnQuakeBoard, 15 * 60);
  }
  EXPECT_EQ(game.FailureCount(), 0);
  game.Quit();
  return moments;
}

TEST(Resting, ChangesNothingAPlayerCouldSeeNorWhenItHappens) {
  const std::vector<Moment> stepped = Watch(false);
  const std::vector<Moment> rested = Watch(true);
  ASSERT_GT(stepped.size(), 100u);
  for (std::size_t i = 0; i < std::min(stepped.size(), rested.size()); ++i) {
    SCOPED_TRACE(fmt::format("change {} of {}", i + 1, stepped.size()));
    ASSERT_EQ(rested[i].seen, stepped[i].seen);
    ASSERT_EQ(rested[i].time, stepped[i].time);
  }
  EXPECT_EQ(rested.size(), stepped.size());
}

}  // namespace
}  // namespace com::Vantrel
