#include <functional>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/support/Figures.h"
#include "bench/support/MeasuredGame.h"
#include "bench/support/VirtualScreen.h"
#include "bench/support/WakeUps.h"
#include "level/LevelMovesCounter.h"
#include "level/StoreKeys.h"
#include "platform/FolderLock.h"
#include "platform/render/Viewport.h"
#include "support/BuildFolders.h"
#include "support/HeadlessGame.h"
#include "support/Player.h"

// The real program, watched from outside.
namespace bench {
namespace {

using namespace std::chrono_literals;
using com::Vantrel::LevelPosition;
using engine::Vec2;
using engine::Vec2i;

constexpr auto kPatience = 60s;
/// Longer than any pause between the loading screen and the filled tray.
constexpr auto kStillness = 3s;
/// From the first picture until a new player's first board has come in and its hand moves.
constexpr auto kFirstBoardArrival = 8s;
/// How long the processor time of a program that draws is taken, each time it is started. The clock counts nanoseconds,
/// so even a frame of a few pixels, at half a percent of a core, is resolved in a second; what moves the figures is the
/// machine's other work, which takes over a frame's caches at times, and evens out over a round as long as this.
constexpr auto kDrawingMeasuring = 20s;
/// What a program that draws does first, such as making its textures, is not measured.
constexpr auto kSettling = 1s;
/// How long a program that should sleep is watched, each time it is started: long enough to catch a wake-up every few
/// seconds.
constexpr auto kRestMeasuring = 20s;
/// The second board of level 1. No tutorial and no popup come with it, so nothing on it moves by itself. It has few
/// boxes, so the moves are soon so few that they pulse.
constexpr LevelPosition kSecondBoard{.subLevel = 1, .level = 1};

struct Monitor {
  Vec2i size;
  Vec2i window;  ///< what the game opens on it
};

constexpr Monitor kCommonMonitor{{1920, 1080}, {540, 960}};
constexpr Monitor kLargeMonitor{{3840, 2160}, {1080, 1920}};

/// Ways to copy a whole picture to the window, the dearest first.
enum class Floor {
  DefaultRenderer,   ///< SDL's default renderer: here OpenGL, which the processor draws
  SoftwareRenderer,  ///< SDL's software renderer, whose picture SDL shows through an OpenGL texture
  WindowPixels,      ///< SDL's software renderer on the window's own pixels: the cheapest full copy without a card
};
constexpr std::array kFloors{Floor::DefaultRenderer, Floor::SoftwareRenderer, Floor::WindowPixels};

/// A screen, and a player's folder that resumes on the largest board, or on another.
class Desktop final {
 public:
  explicit Desktop(const Monitor& monitor, std::optional<LevelPosition> start = LargestBoard())
      : screen(monitor.size), _window(monitor.window), _start(start) {
    StartOver();
  }

  /// A player's folder that holds only the position to resume on, if there is one.
  void StartOver() {
    const std::filesystem::path folder = this->folder();
    remove_all(folder);
    create_directory(folder);
    if (!_start) return;
    platform::FolderLock lock(folder);
    SavePosition(platform::PlayerFiles(folder, lock).store(), *_start);
  }

  /// Puts a link to a folder that no one may write in the folder's place, so that nothing can be saved.
  void MakeFolderUnwritable() const {
    remove_all(folder());
    create_directory_symlink("/proc", folder());
  }

  /// Both return when the first picture is on the screen.
  std::unique_ptr<Process> StartGame() { return Start({SNUGLOAD_BINARY_DIR "/snugload"}); }
  std::unique_ptr<Process> StartBareWindow() {
    return Start({SNUGLOAD_BINARY_DIR "/bare-window", std::to_string(_window.x), std::to_string(_window.y)});
  }
  /// One that copies a picture as large as itself to the screen each frame, drawn as the floor says.
  std::unique_ptr<Process> StartBusyBareWindow(Floor floor) {
    std::vector<std::string> command{SNUGLOAD_BINARY_DIR "/bare-window", std::to_string(_window.x),
                                     std::to_string(_window.y), "every-frame"};
    if (floor != Floor::DefaultRenderer) command.insert(command.begin(), "SDL_RENDER_DRIVER=software");
    if (floor == Floor::WindowPixels) command.insert(command.begin(), "SDL_FRAMEBUFFER_ACCELERATION=0");
    return Start(std::move(command));
  }
  /// One that changes a few pixels each frame, and shows only them.
  std::unique_ptr<Process> StartLittleChangingBareWindow() {
    return Start({SNUGLOAD_BINARY_DIR "/bare-window", std::to_string(_window.x), std::to_string(_window.y),
                  "a-little-every-frame"});
  }
  Vec2i ToWindow(Vec2 canvasPoint) const { return platform::Viewport(_window).ToWindow(canvasPoint); }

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

  std::filesystem::path folder() const { return _home / "snugload"; }

  Vec2i _window;
  std::optional<LevelPosition> _start;
  support::TemporaryFolder _home;
};

/// The programs are watched on an X server of their own, which a machine may lack.
bool CanWatchPrograms(benchmark::State& state) {
  if (VirtualScreen::CanStart()) return true;
  state.SkipWithError("skipped: the real program is watched under Xvfb, which this machine lacks");
  return false;
}

double MillisecondsToFirstPicture(Desktop& desktop, std::unique_ptr<Process> (Desktop::*start)()) {
  const Stopwatch watch(CLOCK_MONOTONIC);
  const std::unique_ptr<Process> program = (desktop.*start)();
  return watch.milliseconds();
}

void FirstPicture(benchmark::State& state) {
  if (!CanWatchPrograms(state)) return;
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
  if (!CanWatchPrograms(state)) return;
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

/// What a program costs while it is watched: its processor time and its wake-ups, over all its threads.
class Watch final {
 public:
  explicit Watch(const Process& program) : _busy(program.StartStopwatch()), _wakeUps(program) {}

  double seconds() const { return _elapsed.milliseconds() / 1000; }
  double shareOfCore() const { return _busy.milliseconds() / _elapsed.milliseconds(); }
  long LookAtWakeUps() { return _wakeUps.Look(); }
  double WakeUpsPerSecond() { return LookAtWakeUps() / seconds(); }
  std::string WakeUpsByThread() const { return _wakeUps.ByThread(seconds()); }

 private:
  Stopwatch _elapsed{CLOCK_MONOTONIC};
  Stopwatch _busy;
  WakeUps _wakeUps;
};

struct Drag {
  Vec2 from;
  Vec2 to;
};

/// The game without a window, launched on that board and waiting until it can be played.
std::unique_ptr<support::HeadlessGame> RehearsalOn(LevelPosition position) {
  using namespace com::Vantrel::CONSTANTS::PLAYER_PREFS;
  auto game = std::make_unique<support::HeadlessGame>();
  game->Launch({.saved = {{std::string(CURRENT_MAIN_LEVEL), position.mainLevel},
                          {std::string(CURRENT_SUB_LEVEL), position.subLevel},
                          {std::string(CURRENT_LEVEL), position.level}}});
  support::Player::WaitUntilReady();
  return game;
}

/// Where a press takes hold of the first box in the tray, in points of the canvas.
Vec2 RehearseGrab(LevelPosition position) {
  const auto game = RehearsalOn(position);
  return support::Player::GrabPoint(support::Player::PiecesInTray().front());
}

/// A screen on which nothing should move, and how the game is brought to it from its first picture.
struct Still {
  std::string name;
  std::optional<LevelPosition> start;
  std::function<void(Desktop&)> bringUp;
  /// What is done to the player's folder before the game starts.
  std::function<void(const Desktop&)> prepare = [](const Desktop&) {};
};

Still SecondBoard() {
  return {"At rest", kSecondBoard, [](Desktop&) {}};
}

/// A box taken from the tray and held still over the board, the mouse pressed.
Still BoxHeld() {
  return {"A box held still", kSecondBoard, [](Desktop& desktop) {
            desktop.WaitUntilStill();
            const Vec2 from = RehearseGrab(kSecondBoard);
            desktop.screen.DragAndHold(desktop.ToWindow(from), desktop.ToWindow(from + Vec2(0, 500)));
          }};
}

/// The window that tells, before play, that the progress cannot be saved, which a player reads at leisure.
Still UnsavedPlayTold() {
  return {"The window before play", std::nullopt, [](Desktop&) {},
          [](const Desktop& desktop) { desktop.MakeFolderUnwritable(); }};
}

/// The screen, beside a bare window that waits for events, both watched at once.
void Rest(benchmark::State& state, const Monitor& monitor, const Still& still) {
  if (!CanWatchPrograms(state)) return;
  Desktop desktop(monitor, still.start);
  Samples shares;
  Samples wakeUps;
  Samples bareShares;
  Samples bareWakeUps;
  int pictures = 0;
  std::string byThread;
  while (state.KeepRunning()) {
    const std::unique_ptr<Process> bare = desktop.StartBareWindow();
    desktop.StartOver();
    still.prepare(desktop);
    const std::unique_ptr<Process> game = desktop.StartGame();
    still.bringUp(desktop);
    desktop.WaitUntilStill();
    Watch gameWatch(*game);
    Watch bareWatch(*bare);
    // The threads are looked at each second, so that one which ends in between still counts.
    while (gameWatch.seconds() < std::chrono::seconds(kRestMeasuring).count()) {
      pictures += desktop.screen.WaitForPicture(1s);
      gameWatch.LookAtWakeUps();
      bareWatch.LookAtWakeUps();
    }
    shares.Add(gameWatch.shareOfCore());
    wakeUps.Add(gameWatch.WakeUpsPerSecond());
    bareShares.Add(bareWatch.shareOfCore());
    bareWakeUps.Add(bareWatch.WakeUpsPerSecond());
    byThread = gameWatch.WakeUpsByThread();
  }
  const std::string name = fmt::format("{}, {} x {}", still.name, monitor.window.x, monitor.window.y);
  const std::string rounds = fmt::format("medians of {} rounds of {} s", shares.count(), kRestMeasuring.count());
  Record({name + ": pictures drawn", static_cast<double>(pictures), 0, "",
          fmt::format("in {} rounds of {} s", shares.count(), kRestMeasuring.count())});
  Record({name + ": share of one core", 100 * shares.Median(), 0.05, "%",
          fmt::format("against {:.3f}% for a bare window beside it; {}", 100 * bareShares.Median(), rounds)});
  Record({name + ": wake-ups a second", wakeUps.Median(), 2, "",
          fmt::format("against {:.1f} for the bare window; in the last round, by thread: {}", bareWakeUps.Median(),
                      byThread)});
}

/// A board whose earthquake counts down: it shakes for two seconds in every ten. Its wake-ups are taken in slots of
/// this length, and told apart by whether a picture came near them.
constexpr auto kSlot = 50ms;
/// A slot as near as this to one in which a picture came counts with the picture, as the frames that find nothing left
/// to draw after a change do.
constexpr int kSlotsNearPicture = 5;

/// The wake-ups of the slots that lie far from any picture.
struct Quiet {
  long wakeUps = 0;
  int slots = 0;
};

Quiet QuietPart(const std::vector<bool>& drawn, const std::vector<long>& wakeUps) {
  Quiet quiet;
  for (std::size_t slot = 0; slot < drawn.size(); ++slot) {
    const std::size_t from = slot - std::min<std::size_t>(slot, kSlotsNearPicture);
    const std::size_t to = std::min(drawn.size(), slot + kSlotsNearPicture + 1);
    if (std::any_of(drawn.begin() + from, drawn.begin() + to, std::identity())) continue;
    quiet.wakeUps += wakeUps[slot];
    ++quiet.slots;
  }
  return quiet;
}

void CountingDown(benchmark::State& state) {
  if (!CanWatchPrograms(state)) return;
  Desktop desktop(kCommonMonitor, FirstQuakeBoard());
  Samples quietWakeUps;
  Samples wakeUps;
  Samples shares;
  Samples pictureSeconds;
  while (state.KeepRunning()) {
    desktop.StartOver();
    const std::unique_ptr<Process> game = desktop.StartGame();
    desktop.WaitUntilStill();
    Watch watch(*game);
    std::vector<bool> drawn;
    std::vector<long> slotWakeUps;
    for (long before = 0; watch.seconds() < std::chrono::seconds(kRestMeasuring).count();) {
      const auto end = std::chrono::steady_clock::now() + kSlot;
      drawn.push_back(desktop.screen.WaitForPicture(kSlot));
      std::this_thread::sleep_until(end);
      const long now = watch.LookAtWakeUps();
      slotWakeUps.push_back(now - std::exchange(before, now));
    }
    const Quiet quiet = QuietPart(drawn, slotWakeUps);
    const double all = watch.WakeUpsPerSecond();
    wakeUps.Add(all);
    // A board that is never still has no time between quakes, and all its wake-ups count.
    quietWakeUps.Add(quiet.slots == 0 ? all
                                      : quiet.wakeUps / (quiet.slots * std::chrono::duration<double>(kSlot).count()));
    shares.Add(watch.shareOfCore());
    pictureSeconds.Add(std::ranges::count(drawn, true) * std::chrono::duration<double>(kSlot).count());
  }
  Record({"Quake counting down, 540 x 960: wake-ups a second", quietWakeUps.Median(), 2, "",
          fmt::format("between quakes, more than {} ms from any picture; over all {} s, {:.1f} wake-ups a second and "
                      "{:.2f}% of a core, with pictures in {:.1f} s of it; medians of {}",
                      std::chrono::milliseconds(kSlot * kSlotsNearPicture).count(), kRestMeasuring.count(),
                      wakeUps.Median(), 100 * shares.Median(), pictureSeconds.Median(), wakeUps.count())});
}

/// Plays the board without a window: the drags, in points of the canvas, that put a box on the board and take it back
/// until the moves counter says that it is enough.
std::vector<Drag> RehearseBackAndForth(LevelPosition position,
                                       const std::function<bool(com::Vantrel::LevelMovesCounter&)>& isEnough) {
  using support::Player;
  const auto game = RehearsalOn(position);
  auto& moves = support::HeadlessGame::Find<com::Vantrel::LevelMovesCounter>();
  std::vector<Drag> drags;
  for (Player player; !isEnough(moves);) {
    const Vec2 from = Player::GrabPoint(0);
    if (std::ranges::count(Player::PiecesInTray(), 0) > 0) {
      player.DragToSolution(0);
    } else {
      player.TakeBack(0);
    }
    drags.push_back({from, player.pointerPosition()});
  }
  return drags;
}

/// Until the moves left pulse.
std::vector<Drag> RehearsePulsing(LevelPosition position) {
  return RehearseBackAndForth(position, [](auto& moves) { return moves.config().isPulsating; });
}

/// Something that goes on moving on the screen, and how the game is brought to it from its first picture.
struct Scene {
  std::string name;
  std::optional<LevelPosition> start;  ///< none for a new player's first board
  std::function<void(Desktop&)> bringUp;
  /// Of a full copy's processor time, both above a frame that changes 16 pixels. A screen that turns something as
  /// large as the window may take a few copies' worth; one that moves a small part, a quarter of one.
  double limit = 0.25;
};

Scene FirstBoardWithItsHand() {
  return {"The hand on the first board", std::nullopt,
          [](Desktop&) { std::this_thread::sleep_for(kFirstBoardArrival); }};
}

Scene MovesPulsing() {
  return {"The moves pulsing", kSecondBoard, [drags = RehearsePulsing(kSecondBoard)](Desktop& desktop) {
            desktop.WaitUntilStill();
            for (const Drag& drag : drags) desktop.screen.Drag(desktop.ToWindow(drag.from), desktop.ToWindow(drag.to));
          }};
}

/// The drags that fill the board, each box onto its place.
std::vector<Drag> RehearseWin(LevelPosition position) {
  using support::Player;
  const auto game = RehearsalOn(position);
  std::vector<Drag> drags;
  Player player;
  for (const int piece : Player::PiecesInTray()) {
    const Vec2 from = Player::GrabPoint(piece);
    player.DragToSolution(piece);
    drags.push_back({from, player.pointerPosition()});
  }
  return drags;
}

/// Until no move is left.
std::vector<Drag> RehearseLoss(LevelPosition position) {
  return RehearseBackAndForth(position, [](auto& moves) { return moves.GetMovesLeft() <= 0; });
}

/// The last board of the second level, whose win shows the result screen.
LevelPosition LastBoardOfALevel() {
  const MeasuredGame game;
  return LevelPosition::At(game.catalogue(), 1,
                           LevelPosition::At(game.catalogue(), 1, 0).SubLevelCount(game.catalogue()) - 1);
}

/// From the last drop until the result screen has shown and its card has come in. After a win the truck flies out
/// first; a loss shows the screen at once.
constexpr auto kUntilResult = 6s;

Scene WonResult() {
  const LevelPosition board = LastBoardOfALevel();
  return {"The result screen of a won level", board,
          [drags = RehearseWin(board)](Desktop& desktop) {
            desktop.WaitUntilStill();
            for (const Drag& drag : drags) desktop.screen.Drag(desktop.ToWindow(drag.from), desktop.ToWindow(drag.to));
            std::this_thread::sleep_for(kUntilResult);
          },
          3};
}

/// A board whose holes wait for the player to drag their lids on.
Scene HolesWaiting() {
  return {"The holes waiting for their lids", FirstManHoleBoard(),
          [](Desktop&) { std::this_thread::sleep_for(kFirstBoardArrival); }};
}

Still LostResult() {
  return {"The result screen of a lost level", kSecondBoard, [drags = RehearseLoss(kSecondBoard)](Desktop& desktop) {
            desktop.WaitUntilStill();
            for (const Drag& drag : drags) desktop.screen.Drag(desktop.ToWindow(drag.from), desktop.ToWindow(drag.to));
            std::this_thread::sleep_for(kUntilResult);
          }};
}

/// What a program took while the scene on the screen kept changing.
struct Busyness {
  double shareOfCore;        ///< of all the program's threads
  double serverShareOfCore;  ///< of the X server meanwhile, which shows the program's pictures
  double picturesPerSecond;  ///< the changes that reached the screen
};

Busyness WatchBusy(Desktop& desktop, const Process& program) {
  std::this_thread::sleep_for(kSettling);
  const Stopwatch elapsed(CLOCK_MONOTONIC);
  const Stopwatch busy = program.StartStopwatch();
  const Stopwatch server = desktop.screen.StartServerStopwatch();
  int pictures = 0;
  for (; elapsed.milliseconds() < std::chrono::milliseconds(kDrawingMeasuring).count(); ++pictures) {
    if (!desktop.screen.WaitForPicture(kStillness)) throw std::runtime_error("The scene stands still");
  }
  const double milliseconds = elapsed.milliseconds();
  return {busy.milliseconds() / milliseconds, server.milliseconds() / milliseconds, 1000 * pictures / milliseconds};
}

/// Medians of the rounds of one way of drawing.
struct BusyRounds {
  Samples program;
  Samples withServer;
  Samples pictures;

  void Add(const Busyness& busyness) {
    program.Add(busyness.shareOfCore);
    withServer.Add(busyness.shareOfCore + busyness.serverShareOfCore);
    pictures.Add(busyness.picturesPerSecond);
  }
};

/// The game, and a bare window that copies a whole picture each frame in each of three ways, in turns, and one that
/// changes a few pixels each frame, which is as little as any frame can cost. The limit holds what the game takes above
/// that least frame against what the cheapest full copy takes above it, since no drawing can save what a frame costs
/// before anything is drawn; the two other copies are told beside it. Each is counted with the X server's time
/// meanwhile, since a frame is not shown until the server has copied what changed into the screen, and that copy is as
/// dear as the program's own; the program's time alone is told beside. The game's memory is held against a bare
/// window's at the end of the last round.
void Drawing(benchmark::State& state, const Monitor& monitor, const Scene& scene) {
  if (!CanWatchPrograms(state)) return;
  Desktop desktop(monitor, scene.start);
  std::array<BusyRounds, kFloors.size()> floors;
  BusyRounds least;
  BusyRounds game;
  double peak = 0;
  while (state.KeepRunning()) {
    for (std::size_t i = 0; i < kFloors.size(); ++i) {
      floors[i].Add(WatchBusy(desktop, *desktop.StartBusyBareWindow(kFloors[i])));
    }
    least.Add(WatchBusy(desktop, *desktop.StartLittleChangingBareWindow()));
    desktop.StartOver();
    const std::unique_ptr<Process> program = desktop.StartGame();
    scene.bringUp(desktop);
    game.Add(WatchBusy(desktop, *program));
    peak = program->PeakMegabytes();
  }
  const auto percent = [](const Samples& samples) { return 100 * samples.Median(); };
  const BusyRounds& cheapest = floors[std::size_t(Floor::WindowPixels)];
  const auto above = [&](Samples BusyRounds::*of) {
    return ((game.*of).Median() - (least.*of).Median()) / ((cheapest.*of).Median() - (least.*of).Median());
  };
  const std::string name = fmt::format("{}, {} x {}", scene.name, monitor.window.x, monitor.window.y);
  Record({name, above(&BusyRounds::withServer), scene.limit, "x",
          fmt::format("of a full copy's processor time on the window's pixels, both above a frame that changes 16 "
                      "pixels, with the X server's: {:.2f}% of a core against {:.2f}% and {:.2f}%; without the "
                      "server's, {:.2f} ({:.2f}% against {:.2f}% and {:.2f}%); {:.1f}% with the software renderer, "
                      "{:.1f}% with the default one; {:.0f} pictures a second against {:.0f}; medians of {} rounds "
                      "of {} s",
                      percent(game.withServer), percent(cheapest.withServer), percent(least.withServer),
                      above(&BusyRounds::program), percent(game.program), percent(cheapest.program),
                      percent(least.program), percent(floors[std::size_t(Floor::SoftwareRenderer)].program),
                      percent(floors[std::size_t(Floor::DefaultRenderer)].program), game.pictures.Median(),
                      cheapest.pictures.Median(), game.program.count(), kDrawingMeasuring.count())});
  const double bare = desktop.StartBareWindow()->PeakMegabytes();
  Record({name + ": peak memory", peak - bare, 80, "MB",
          fmt::format("above a bare window: {:.0f} MB against {:.0f} MB", peak, bare)});
}

BENCHMARK(FirstPicture)->Iterations(21);
BENCHMARK_CAPTURE(PeakMemory, 540x960, kCommonMonitor)->Iterations(1);
BENCHMARK_CAPTURE(PeakMemory, 1080x1920, kLargeMonitor)->Iterations(1);
BENCHMARK_CAPTURE(Rest, 540x960, kCommonMonitor, SecondBoard())->Iterations(3);
BENCHMARK_CAPTURE(Rest, 1080x1920, kLargeMonitor, SecondBoard())->Iterations(3);
BENCHMARK_CAPTURE(Rest, BoxHeld540x960, kCommonMonitor, BoxHeld())->Iterations(3);
BENCHMARK_CAPTURE(Rest, BoxHeld1080x1920, kLargeMonitor, BoxHeld())->Iterations(3);
BENCHMARK_CAPTURE(Rest, LostResult540x960, kCommonMonitor, LostResult())->Iterations(3);
BENCHMARK_CAPTURE(Rest, LostResult1080x1920, kLargeMonitor, LostResult())->Iterations(3);
BENCHMARK_CAPTURE(Rest, UnsavedPlayTold540x960, kCommonMonitor, UnsavedPlayTold())->Iterations(3);
BENCHMARK_CAPTURE(Rest, UnsavedPlayTold1080x1920, kLargeMonitor, UnsavedPlayTold())->Iterations(3);
BENCHMARK(CountingDown)->Iterations(3);
BENCHMARK_CAPTURE(Drawing, Hand540x960, kCommonMonitor, FirstBoardWithItsHand())->Iterations(3);
BENCHMARK_CAPTURE(Drawing, Hand1080x1920, kLargeMonitor, FirstBoardWithItsHand())->Iterations(3);
BENCHMARK_CAPTURE(Drawing, Pulse540x960, kCommonMonitor, MovesPulsing())->Iterations(3);
BENCHMARK_CAPTURE(Drawing, Pulse1080x1920, kLargeMonitor, MovesPulsing())->Iterations(3);
BENCHMARK_CAPTURE(Drawing, WonResult540x960, kCommonMonitor, WonResult())->Iterations(3);
BENCHMARK_CAPTURE(Drawing, WonResult1080x1920, kLargeMonitor, WonResult())->Iterations(3);
BENCHMARK_CAPTURE(Drawing, HolesWaiting540x960, kCommonMonitor, HolesWaiting())->Iterations(3);
BENCHMARK_CAPTURE(Drawing, HolesWaiting1080x1920, kLargeMonitor, HolesWaiting())->Iterations(3);

}  // namespace
}  // namespace bench
