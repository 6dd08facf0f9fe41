/*
 * Builds a game on a temporary folder's files, plays it through by the test driver, and looks up
 * boards in its catalogue. A start position reaches the game through its save: it is written to
 * the store before the game is made. The lookups each open a game of their own just to read the
 * catalogue.
 */
#include "bench/support/MeasuredGame.h"

#include <cstdlib>

#include "level/StoreKeys.h"
#include "platform/data/GameData.h"
#include "support/Driver.h"
#include "support/HeadlessGame.h"

namespace bench {
namespace {

using namespace com::Vantrel;

constexpr float kRestSeconds = 10;

}  // namespace

// OpenHost runs while the members are still being initialised, and uses the files, the calendar
// and the feedback. They must stay declared before the game.
MeasuredGame::MeasuredGame(LevelPosition start, const Game::ContentEdit& edit)
    : _game(OpenHost(start), _services, support::DataFolder(), edit) {
  // SDL takes the driver's name from the environment when its audio starts, so this has to come
  // before Open.
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/true);
  _feedback.Open();
}

engine::Host MeasuredGame::OpenHost(LevelPosition start) {
  SavePosition(_files.store(), start);
  return {.store = _files.store(),
          .log = _files.log(),
          .calendar = _calendar,
          .feedback = _feedback,
          .font = support::Data().font(),
          .sprites = support::Data().sprites(),
          .info = {.deviceId = _files.deviceId()}};
}

void MeasuredGame::PlayThrough() {
  // The saved position is the start before the first win as well, so it is tested only after a
  // board has been won.
  do {
    support::Driver::WinBoard();
    support::Driver::ReachBoard();
  } while (!LevelPosition::Saved().isStart());
  support::StepSeconds(kRestSeconds);
  ThrowIfFailed();
}

void MeasuredGame::ThrowIfFailed() {
  if (runtime().failureCount() > 0) throw std::runtime_error("The game has contained a failure");
}

LevelPosition LargestBoard() {
  const MeasuredGame game;
  const AllGridLevelsData& catalogue = game.catalogue();
  const auto sizeAt = [&](LevelPosition position) {
    const BlocksGridData& board = *catalogue.levels[position.mainLevel].subLevels[position.subLevel];
    // Pairs compare by their first part, then by their second: 36 cells with 10 pieces beat 35
    // cells with 20.
    return std::pair(board.size.x * board.size.y, board.generatorModifier.initialOptions.size());
  };
  LevelPosition largest;
  for (LevelPosition each; each.mainLevel < std::ssize(catalogue.levels); each = each.Next(catalogue)) {
    // Strictly greater, so of equal boards the earliest stays.
    if (sizeAt(each) > sizeAt(largest)) largest = each;
  }
  return largest;
}

namespace {

/// The first shipped board that has it.
LevelPosition FirstBoardWith(bool BlocksGridData::*feature, const std::string& what) {
  const MeasuredGame game;
  const AllGridLevelsData& catalogue = game.catalogue();
  for (LevelPosition each; each.mainLevel < std::ssize(catalogue.levels); each = each.Next(catalogue)) {
    if (catalogue.levels[each.mainLevel].subLevels[each.subLevel].get()->*feature) return each;
  }
  // Thrown rather than returning a default, which would pass for the first board.
  throw std::runtime_error("No shipped board has " + what);
}

}  // namespace

LevelPosition FirstQuakeBoard() { return FirstBoardWith(&BlocksGridData::hasEarthquake, "an earthquake"); }

LevelPosition FirstManHoleBoard() { return FirstBoardWith(&BlocksGridData::hasManHole, "holes for lids"); }

void SavePosition(engine::KeyValueStore& store, LevelPosition position) {
  store.SetInt(CONSTANTS::PLAYER_PREFS::CURRENT_MAIN_LEVEL, position.mainLevel);
  store.SetInt(CONSTANTS::PLAYER_PREFS::CURRENT_SUB_LEVEL, position.subLevel);
  store.SetInt(CONSTANTS::PLAYER_PREFS::CURRENT_LEVEL, position.level);
  store.Flush();
}

}  // namespace bench
