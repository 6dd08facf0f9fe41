#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/support/Figures.h"
#include "bench/support/MeasuredGame.h"
#include "bench/support/Timing.h"
#include "engine/draw/DrawList.h"
#include "platform/Window.h"
#include "platform/pictures/Pixels.h"
#include "support/FrameObserver.h"
#include "support/HeadlessGame.h"
#include "ui/screens/ScreenManager.h"

namespace bench {
namespace {

using namespace com::Vantrel;

/// Does all that a window does, with the real renderer and its caches, but has an empty viewport: pictures are decoded,
/// glyphs rendered and textures made, and no shape is filled in.
class BlindWindow final {
 public:
  explicit BlindWindow(Vec2i size)
      : _surface(platform::NewSurface(size)),
        _software(platform::Own(SDL_CreateSoftwareRenderer(_surface.get()), "Nothing can be drawn")),
        _renderer(*_software, support::Data(), platform::Window::kLoadTimePerFrame) {
    const SDL_Rect nothing{};
    SDL_RenderSetViewport(_software.get(), &nothing);
  }

  void Show(const engine::DrawList& list) {
    _renderer.Draw(list);
    _renderer.FinishFrame();
  }

 private:
  platform::Owned<SDL_Surface> _surface;
  platform::Owned<SDL_Renderer> _software;
  platform::Renderer _renderer;
};

bool IsPastLoadingScreen() {
  const ScreenID screen = ScreenManager::Instance()->GetCurrentScreenID();
  return screen == ScreenID::GameScreen || screen == ScreenID::ResultScreen;
}

Samples FramesOfPlaythrough(Vec2i windowSize) {
  MeasuredGame game;
  BlindWindow window(windowSize);
  engine::DrawList list;
  Stopwatch watch;
  Samples frames;
  const auto finishFrame = [&] {
    game.runtime().Draw(list);
    window.Show(list);
    if (frames.count() > 0 || IsPastLoadingScreen()) frames.Add(watch.milliseconds());
  };
  const support::FrameObserver observer(finishFrame, [&] { watch = Stopwatch(); });
  game.PlayThrough();
  return frames;
}

void WorstFrame(benchmark::State& state, Vec2i windowSize) {
  while (state.KeepRunning()) {
    const Samples frames = FramesOfPlaythrough(windowSize);
    Record({fmt::format("Worst frame of a playthrough, {} x {}", windowSize.x, windowSize.y), frames.Percentile(100),
            16, "ms", fmt::format("of {}; 999 in 1000 within {:.2f} ms", frames.count(), frames.Percentile(99.9))});
  }
}

BENCHMARK_CAPTURE(WorstFrame, 540x960, Vec2i(540, 960))->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, 1080x1920, Vec2i(1080, 1920))->Iterations(1);

}  // namespace
}  // namespace bench
