/*
 * Plays the game through without a window, has the real renderer draw its frames to a painter that
 * fills nothing, and records the slowest frame against a limit of 16 ms. A frame observer ties
 * game and renderer together: one of its callbacks draws the game's list and reads the watch, the
 * other starts the watch anew.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/support/Figures.h"
#include "bench/support/MeasuredGame.h"
#include "bench/support/Timing.h"
#include "engine/draw/DrawList.h"
#include "platform/Window.h"
#include "platform/pictures/Pixels.h"
#include "platform/render/PixelPainter.h"
#include "support/FrameObserver.h"
#include "support/HeadlessGame.h"
#include "ui/screens/ScreenManager.h"

namespace bench {
namespace {

using namespace com::Vantrel;

/// Makes pictures ready as the game's own drawing does, and fills in no shape. Like it, it keeps its picture and a
/// still one, so that the renderer draws in parts.
class BlindPainter final : public platform::Painter, public platform::KeptOutput, public platform::StillPicture {
 public:
  explicit BlindPainter(SDL_Surface& pixels) : _painter(pixels) {}

  Vec2i OutputSize() const override { return _painter.OutputSize(); }
  std::unique_ptr<platform::Texture> Prepare(platform::Owned<SDL_Surface> pixels) const override {
    return _painter.Prepare(std::move(pixels));
  }
  void Clip(const platform::PixelRect&) override {}
  void Cover(const platform::PixelRect&, engine::Color) override {}
  void Fill(const engine::Corners&, const std::array<engine::Color, 4>&) override {}
  bool PaintsAlike(const engine::Corners& one, engine::Color oneTint, const engine::Corners& other,
                   engine::Color otherTint) const override {
    // The real painter answers, so that what the renderer decides by it is decided as with real
    // drawing.
    return _painter.PaintsAlike(one, oneTint, other, otherTint);
  }
  void Paint(const engine::Corners&, const platform::Texture&, engine::Corners, engine::Color) override {}
  void EndFrame() override { _painter.EndFrame(); }
  void Show() override {}

  KeptOutput* keptOutput() override { return this; }
  void ShowParts(const platform::Region&) override {}

  StillPicture* stillPicture() override { return this; }
  bool ReadyStill() override { return true; }
  void DrawOnStill(bool) override {}
  void CopyFromStill(const platform::PixelRect&) override {}
  bool CopyFromStillUnder(const platform::PixelRect&, const engine::Corners&, const platform::Texture&, engine::Corners,
                          engine::Color) override {
    return false;
  }

 private:
  platform::PixelPainter _painter;
};

/// Does all that a window does, with the real renderer and its caches, but fills in no shape: pictures are decoded,
/// glyphs rendered and made ready, and nothing is drawn.
class BlindWindow final {
 public:
  explicit BlindWindow(Vec2i size)
      : _surface(platform::NewSurface(size)),
        _renderer(std::make_unique<BlindPainter>(*_surface), support::Data(), platform::Window::kLoadTimePerFrame) {}

  void Show(const engine::DrawList& list) {
    _renderer.Draw(list);
    _renderer.FinishFrame();
  }

 private:
  // Declared before the renderer, because the renderer's painter is built on these pixels: they
  // are made first and freed last.
  platform::Owned<SDL_Surface> _surface;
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
  // Counts the processor time of this thread alone, so work done on another thread is not in a
  // frame's figure.
  Stopwatch watch;
  Samples frames;
  const auto finishFrame = [&] {
    game.runtime().Draw(list);
    window.Show(list);
    // Frames are left out until the game screen or the result screen first shows. From the first
    // sample on, the count alone lets each frame in, whatever screen is up.
    if (frames.count() > 0 || IsPastLoadingScreen()) frames.Add(watch.milliseconds());
  };
  // The callbacks hold references to the locals above, so the observer comes after them and is
  // destroyed before them.
  const support::FrameObserver observer(finishFrame, [&] { watch = Stopwatch(); });
  game.PlayThrough();
  return frames;
}

void WorstFrame(benchmark::State& state, Vec2i windowSize) {
  while (state.KeepRunning()) {
    const Samples frames = FramesOfPlaythrough(windowSize);
    // The 100th percentile is the last of the sorted samples, the worst. With 5000 frames the
    // 99.9th is index 4994, since 4999 * 0.999 is cut down to it, which leaves five slower frames
    // above.
    Record({fmt::format("Worst frame of a playthrough, {} x {}", windowSize.x, windowSize.y), frames.Percentile(100),
            16, "ms", fmt::format("of {}; 999 in 1000 within {:.2f} ms", frames.count(), frames.Percentile(99.9))});
  }
}

// One iteration, because each pass plays the whole game and records a row of its own in the table.
BENCHMARK_CAPTURE(WorstFrame, 540x960, Vec2i(540, 960))->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, 1080x1920, Vec2i(1080, 1920))->Iterations(1);

}  // namespace
}  // namespace bench
