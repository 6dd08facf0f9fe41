/*
 * Runs the registered benchmarks, then prints the figures and lets the limits decide the exit
 * code.
 */
#include <cstdlib>
#include <iostream>

#include <benchmark/benchmark.h>

#include "bench/support/Figures.h"

int main(int argc, char** argv) try {
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  // Initialize takes the flags it knows out of argv, so a mistyped one is still there and ends the
  // run before anything is measured.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  bench::PrintFigures();
  return bench::AreAllWithinLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::cerr << "snugload-bench: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
