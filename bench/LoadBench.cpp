#include <benchmark/benchmark.h>

#include "bench/support/Figures.h"
#include "bench/support/MeasuredGame.h"
#include "bench/support/Timing.h"
#include "engine/draw/DrawList.h"
#include "level/BlockGridPlayer.h"
#include "puzzle/BlockGridController.h"
#include "support/Driver.h"
#include "support/HeadlessGame.h"

namespace bench {
namespace {

using namespace com::Vantrel;

/// In play the tray is filled when the truck has arrived. Here it follows at once, and so does a frame, in which the
/// new objects start and the old ones go.
void LoadAndFillTray(engine::Runtime& runtime, BlockGridPlayer& loader, engine::DrawList& list) {
  BlockGridController& board = *loader.references().controller;
  loader.ResetLevel();
  board.SetConfig(board.config());
  support::Step();
  runtime.Draw(list);
}

/// Each load is a game's first of a large board, so nothing that an earlier one left can be used again.
void LoadLargestLevel(benchmark::State& state) {
  const LevelPosition largest = LargestBoard();
  Samples loads;
  while (state.KeepRunning()) {
    MeasuredGame game;
    support::Driver::ReachBoard();
    auto& loader = support::HeadlessGame::Find<BlockGridPlayer>();
    engine::DrawList list;
    largest.Store();

    const Stopwatch watch;
    LoadAndFillTray(game.runtime(), loader, list);
    const double spent = watch.milliseconds();
    state.SetIterationTime(spent / 1000);
    loads.Add(spent);
    game.ThrowIfFailed();
  }
  Record({"Loading the largest level and filling its tray", loads.Median(), 8, "ms",
          fmt::format("median of {}; the slowest {:.2f} ms", loads.count(), loads.Percentile(100))});
}

BENCHMARK(LoadLargestLevel)->Iterations(25)->UseManualTime();

}  // namespace
}  // namespace bench
