#include <benchmark/benchmark.h>

#include "bench/support/Figures.h"
#include "bench/support/MeasuredGame.h"
#include "bench/support/Timing.h"
#include "engine/draw/DrawList.h"
#include "scene/assets/content/Slots.h"
#include "support/Boards.h"
#include "support/Driver.h"
#include "support/FrameDriver.h"
#include "support/Player.h"

namespace bench {
namespace {

using namespace com::Vantrel;
using support::Player;

constexpr int kFrames = 5000;
/// Any but the first, where the tutorial runs.
constexpr LevelPosition kSecondBoard{.subLevel = 1, .level = 1};

/// A catalogue of one board. Pieces of three cells fill its rows from the top until there are twelve, and the rest of
/// it is open: one more slot would need one more box in the tray, which holds no more.
Game::ContentEdit WithOpenBoard(Vec2i size) {
  constexpr int kPieces = 12;
  constexpr int kPieceLength = 3;
  support::Board board{.rows = std::vector(size.y, std::string(size.x, kHoleMark))};
  for (int piece = 0, perRow = size.x / kPieceLength; piece < kPieces; ++piece) {
    board.rows[piece / perRow].replace(piece % perRow * kPieceLength, kPieceLength, kPieceLength, kSlotLetters[piece]);
  }
  return [board](Content& content, const Assets& assets) {
    support::WithBoard(board)(content, assets);
    for (BlockData& cell : content.catalogue->levels[0].subLevels[kSecondBoard.subLevel]->blocksData) {
      cell.state = BlockData::State::Empty;
    }
  };
}

/// A circle about the middle of the board, at a cell for each frame or so.
Vec2 PointOnRound(Vec2 center, int frame) {
  constexpr float kRadius = 220;
  constexpr float kTurnPerFrame = 0.45f;
  return center + kRadius * Vec2(std::cos(frame * kTurnPerFrame), std::sin(frame * kTurnPerFrame));
}

/// Gives where the pointer is then.
Vec2 CarryBoxToMiddle() {
  support::Driver::ReachBoard();
  const std::vector<std::string> rows = Player::Board();
  Player player;
  player.Grab(0);
  player.HoldOver(Vec2i(rows.front().size(), rows.size()) / 2 - 1);
  return player.pointerPosition();
}

/// Only the dearest frames count: those in which the preview changes.
void MeasureDrag(benchmark::State& state, MeasuredGame& game, const std::string& board, double limit) {
  const Vec2 center = CarryBoxToMiddle();
  engine::DrawList list;
  Samples frames;
  for (int frame = 0; state.KeepRunning(); ++frame) {
    const std::vector<std::string> before = Player::Board();
    const Stopwatch watch;
    support::MoveTo(PointOnRound(center, frame));
    game.runtime().Draw(list);
    const double spent = watch.milliseconds();
    state.SetIterationTime(spent / 1000);
    if (Player::Board() != before) frames.Add(spent);
  }
  game.ThrowIfFailed();
  Record({"Drag frame, " + board, frames.Median(), limit, "ms",
          fmt::format("median of {}; 99 in 100 within {:.2f} ms", frames.count(), frames.Percentile(99))});
}

void DragOnLargestBoard(benchmark::State& state) {
  MeasuredGame game(LargestBoard());
  MeasureDrag(state, game, "largest shipped board", 0.3);
}

void DragOnOpenBoard(benchmark::State& state, Vec2i size, double limit) {
  MeasuredGame game(kSecondBoard, WithOpenBoard(size));
  MeasureDrag(state, game, fmt::format("{} x {}", size.x, size.y), limit);
}

BENCHMARK(DragOnLargestBoard)->Iterations(kFrames)->UseManualTime();
BENCHMARK_CAPTURE(DragOnOpenBoard, 8x9, Vec2i(8, 9), 0.3)->Iterations(kFrames)->UseManualTime();
BENCHMARK_CAPTURE(DragOnOpenBoard, 20x20, Vec2i(20, 20), 1.5)->Iterations(kFrames)->UseManualTime();

}  // namespace
}  // namespace bench
