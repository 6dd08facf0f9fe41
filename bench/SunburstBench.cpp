#include <cmath>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/support/Figures.h"
#include "bench/support/Timing.h"
#include "platform/pictures/PictureFiles.h"
#include "platform/pictures/Pixels.h"
#include "platform/render/Raster.h"
#include "support/HeadlessGame.h"

// The won level's result screen turns a sunburst larger than the window behind its card, and most of each of its
// frames is the sunburst, drawn over a copy of the still picture beneath it. Here the game's own drawing turns it over
// a whole 540 x 960 window, without a window, in the two ways that give the same pixels.
namespace bench {
namespace {

using engine::Vec2;

constexpr engine::Vec2i kWindow{540, 960};
constexpr int kFramesInARound = 60;
constexpr int kRounds = 6;
/// More than the caches hold: between two frames the game sleeps, and other programs take the caches over.
constexpr std::size_t kCacheSweep = 64 << 20;

/// The sunburst as the result screen lays it on the window: 1000 pixels across, under the card, turned by `degrees`.
platform::raster::Shape SunburstTurnedBy(float degrees) {
  constexpr Vec2 kCentre{270, 380};
  constexpr float kHalf = 500;
  const float turn = degrees * std::numbers::pi_v<float> / 180;
  const Vec2 along(std::cos(turn), std::sin(turn));
  const Vec2 across(-along.y, along.x);
  const engine::Color tint{1, 1, 1, 0.8f};
  return {{kCentre - kHalf * along + kHalf * across, kCentre - kHalf * along - kHalf * across,
           kCentre + kHalf * along - kHalf * across, kCentre + kHalf * along + kHalf * across},
          {tint, tint, tint, tint},
          {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}};
}

/// The best of the rounds, in milliseconds a frame. Each frame turns the sunburst on by as much as 60 frames a second
/// at 9 degrees a second do.
template <class Draw>
double BestFrame(const Draw& draw) {
  std::vector<char> sweep(kCacheSweep);
  double best = INFINITY;
  for (int round = 0; round < kRounds; ++round) {
    double total = 0;
    for (int frame = 0; frame < kFramesInARound; ++frame) {
      std::ranges::fill(sweep, static_cast<char>(frame));
      benchmark::DoNotOptimize(sweep.data());
      const platform::raster::Shape sunburst = SunburstTurnedBy(0.15f * (round * kFramesInARound + frame));
      const Stopwatch watch;
      draw(sunburst);
      total += watch.milliseconds();
    }
    best = std::min(best, total / kFramesInARound);
  }
  return best;
}

void Sunburst(benchmark::State& state) {
  // The copy of the picture that the renderer takes at 540 x 960: once halved.
  const platform::Owned<SDL_Surface> rays =
      platform::LoadSurface(platform::PictureFile(support::DataFolder(), "ui/rays", 1));
  const platform::Owned<SDL_Surface> still = platform::NewSurface(kWindow);
  for (int y = 0; y < kWindow.y; ++y) std::ranges::fill(platform::RowOf(*still, y), 0xFF'33'66'99);
  const platform::Owned<SDL_Surface> window = platform::NewSurface(kWindow);
  const platform::PixelRect whole{engine::Vec2i(0), kWindow};
  double apart = 0;
  double together = 0;
  double copy = 0;
  while (state.KeepRunning()) {
    copy = BestFrame([&](const auto&) { platform::raster::Copy(*window, *still, whole); });
    apart = BestFrame([&](const platform::raster::Shape& sunburst) {
      platform::raster::Copy(*window, *still, whole);
      platform::raster::Blend(*window, whole, sunburst, rays.get());
    });
    together = BestFrame([&](const platform::raster::Shape& sunburst) {
      platform::raster::CopyAndBlend(*window, *still, whole, sunburst, rays.get());
    });
  }
  Record({"The sunburst drawn with its copy, 540 x 960", together / apart, 1, "x",
          fmt::format("{:.3f} ms a frame against {:.3f} ms copied first and blended over the copy, and {:.3f} ms for "
                      "the copy alone; the best of {} rounds of {} frames, the caches swept before each",
                      together, apart, copy, kRounds, kFramesInARound)});
}

BENCHMARK(Sunburst)->Iterations(1);

}  // namespace
}  // namespace bench
