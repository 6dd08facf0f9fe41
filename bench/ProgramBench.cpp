#include <benchmark/benchmark.h>

#include "bench/support/Figures.h"
#include "bench/support/MeasuredGame.h"
#include "bench/support/VirtualScreen.h"
#include "platform/FolderLock.h"
#include "support/BuildFolders.h"

// The real program, watched from outside.
namespace bench {
namespace {

using namespace std::chrono_literals;
using engine::Vec2i;

constexpr auto kPatience = 60s;
/// Longer than any pause between the loading screen and the filled tray.
constexpr auto kStillness = 3s;

struct Monitor {
  Vec2i size;
  Vec2i window;  ///< what the game opens on it
};

constexpr Monitor kCommonMonitor{{1920, 1080}, {540, 960}};
constexpr Monitor kLargeMonitor{{3840, 2160}, {1080, 1920}};

/// A screen, and a player's folder that resumes on the largest board.
class Desktop final {
 public:
  explicit Desktop(const Monitor& monitor) : screen(monitor.size), _window(monitor.window) {
    const std::filesystem::path folder = _home / "snugload";
    create_directory(folder);
    SavePosition(platform::PlayerFiles(folder, platform::FolderLock(folder)).store(), LargestBoard());
  }

  /// Both return when the first picture is on the screen.
  std::unique_ptr<Process> StartGame() { return Start({SNUGLOAD_BINARY_DIR "/snugload"}); }
  std::unique_ptr<Process> StartBareWindow() {
    return Start({SNUGLOAD_BINARY_DIR "/bare-window", std::to_string(_window.x), std::to_string(_window.y)});
  }

  /// Gives up on a game that never stops drawing.
  void WaitUntilStill() {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (screen.WaitForPicture(kStillness) && std::chrono::steady_clock::now() < end) continue;
  }

  VirtualScreen screen;

 private:
  std::unique_ptr<Process> Start(std::vector<std::string> command) {
    command.insert(command.begin(), {"DISPLAY=" + screen.name(), "XDG_DATA_HOME=" + _home.path().string(),
                                     "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    auto program = std::make_unique<Process>(std::move(command));
    if (!screen.WaitForPicture(kPatience)) throw std::runtime_error("The program shows no picture");
    return program;
  }

  Vec2i _window;
  support::TemporaryFolder _home;
};

double MillisecondsToFirstPicture(Desktop& desktop, std::unique_ptr<Process> (Desktop::*start)()) {
  const Stopwatch watch(CLOCK_MONOTONIC);
  const std::unique_ptr<Process> program = (desktop.*start)();
  return watch.milliseconds();
}

void FirstPicture(benchmark::State& state) {
  Desktop desktop(kCommonMonitor);
  Samples bare;
  Samples game;
  while (state.KeepRunning()) {
    bare.Add(MillisecondsToFirstPicture(desktop, &Desktop::StartBareWindow));
    game.Add(MillisecondsToFirstPicture(desktop, &Desktop::StartGame));
  }
  Record({"First picture, against a bare window", game.Median() / bare.Median(), 1.5, "x",
          fmt::format("{:.0f} ms against {:.0f} ms, medians of {}", game.Median(), bare.Median(), game.count())});
}

void PeakMemory(benchmark::State& state, const Monitor& monitor) {
  Desktop desktop(monitor);
  while (state.KeepRunning()) {
    const double bare = desktop.StartBareWindow()->PeakMegabytes();
    const std::unique_ptr<Process> game = desktop.StartGame();
    desktop.WaitUntilStill();
    const double peak = game->PeakMegabytes();
    Record({fmt::format("Peak memory at launch, {} x {}", monitor.window.x, monitor.window.y), peak - bare, 80, "MB",
            fmt::format("above a bare window: {:.0f} MB against {:.0f} MB", peak, bare)});
  }
}

void Idle(benchmark::State& state) {
  Desktop desktop(kCommonMonitor);
  const std::unique_ptr<Process> game = desktop.StartGame();
  desktop.WaitUntilStill();

  const Stopwatch elapsed(CLOCK_MONOTONIC);
  const Stopwatch busy = game->StartStopwatch();
  double pictures = 0;
  while (state.KeepRunning()) pictures += desktop.screen.WaitForPicture(1s);
  const std::string remark = fmt::format("over {:.0f} s", elapsed.milliseconds() / 1000);
  Record({"Idle: pictures drawn", pictures, 0, "", remark});
  Record({"Idle: share of one core", 100 * busy.milliseconds() / elapsed.milliseconds(), 3, "%", remark});
}

BENCHMARK(FirstPicture)->Iterations(21);
BENCHMARK_CAPTURE(PeakMemory, 540x960, kCommonMonitor)->Iterations(1);
BENCHMARK_CAPTURE(PeakMemory, 1080x1920, kLargeMonitor)->Iterations(1);
BENCHMARK(Idle)->Iterations(10);

}  // namespace
}  // namespace bench
