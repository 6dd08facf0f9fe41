/*
 * Runs one monkey after another, each with the next seed, until their shared tally reaches the
 * frames asked for, and turns the first exception into a replay command, a saved screen and a
 * failing exit code.
 */
#include <cstdlib>

#include "monkey/Monkey.h"

namespace {

constexpr int kFramesPerRun = 5000;

/// Each run takes the next seed.
int Shake(long frames, std::uint64_t firstSeed) {
  monkey::Tally tally;
  std::uint64_t seed = firstSeed;
  for (; tally.frames < frames; ++seed) {
    const long framesBefore = tally.frames;
    // Declared outside the try block, so its game still exists when the handler saves the screen.
    monkey::Monkey monkey(seed, tally);
    try {
      monkey.Run(kFramesPerRun);
    } catch (const std::exception& failure) {
      fmt::print(stderr, "Seed {} fails in frame {}: {}\nTo replay it: scripts/monkey 1 {}\n", seed,
                 tally.frames - framesBefore, failure.what(), seed);
      fmt::print(stderr, "That frame: {}\n",
                 support::HeadlessGame::SaveScreen(fmt::format("monkey_{}", seed)).string());
      return EXIT_FAILURE;
    }
  }
  fmt::print("No rule broken in {} frames (seeds {} to {}): {} boards won, {} lost, {} launches\n", tally.frames,
             firstSeed, seed - 1, tally.boardsWon, tally.boardsLost, tally.launches);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  // Text that is no number gives 0 and ends at the usage line.
  const long frames = argumentCount == 3 ? std::atol(arguments[1]) : 0;
  if (frames > 0) return Shake(frames, std::strtoull(arguments[2], nullptr, 10));
  fmt::print(stderr, "usage: monkey FRAMES FIRST_SEED\n");
  return EXIT_FAILURE;
}
