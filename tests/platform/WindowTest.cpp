/*
 * Drives a real window, runtime and main loop under SDL's dummy video driver, and checks what the
 * loop makes of events, signals and delayed calls. Most tests push an event into SDL's queue and
 * run one frame, so that its effect can be checked straight after. Those about quitting let the
 * loop run until it ends by itself, and some need a second thread to send the event or signal that
 * ends it. What was saved is read from the test host's store, where equal saved and current values
 * mean that nothing was left unwritten.
 */
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "platform/MainLoop.h"
#include "platform/Window.h"
#include "platform/data/GameData.h"
#include "support/HeadlessGame.h"

namespace platform {
namespace {

using namespace engine;
using support::Data;

using namespace std::chrono_literals;

/// Counts its frames, and notes when its delayed call comes, on the game's clock and on the real one.
class Ticker final : public Component {
 public:
  int frames = 0;
  double doneAt = 0;
  std::chrono::steady_clock::time_point doneAtReally;

  void DoAfter(float seconds) {
    CallAfter(seconds, [this] {
      doneAt = Time::Now();
      doneAtReally = std::chrono::steady_clock::now();
    });
  }

 private:
  void OnUpdate() override { ++frames; }
  // Reports no movement, so that the loop may rest while the delayed call is still to come.
  bool IsMoving() const override { return false; }
};

/// Sends the event after the wait, unless it is dropped first.
class Later final {
 public:
  Later(std::chrono::milliseconds wait, std::function<void()> send)
      : _thread([this, wait, send = std::move(send)] {
          std::unique_lock lock(_mutex);
          // The wait gives false only if the time ran out with the event not dropped. A drop that
          // comes before the thread gets here is seen too, as the flag is checked before sleeping.
          if (!_isDropped.wait_for(lock, wait, [this] { return _drop; })) {
            _hasSent = true;
            send();
          }
        }) {}
  ~Later() {
    {
      // Set under the lock, so that the drop cannot fall between the thread's check and its sleep
      // and go unnoticed.
      const std::lock_guard lock(_mutex);
      _drop = true;
    }
    _isDropped.notify_all();
    _thread.join();
  }
  bool hasSent() const { return _hasSent; }

 private:
  std::mutex _mutex;
  std::condition_variable _isDropped;
  bool _drop = false;
  std::atomic<bool> _hasSent = false;
  // Stays the last member: members are made in this order, and the thread uses the others as soon
  // as it starts.
  std::thread _thread;
};

void PushQuit() {
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}

class WindowTest : public testing::Test, protected support::TestHost {
 protected:
  // Runs before the first fixture is made, and so before its window asks SDL for a video driver.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/1); }

  WindowTest() { loop.RunFrame(); }

  void Send(SDL_Event event) {
    // SDL copies the event into its queue, so the local one may go when this returns.
    SDL_PushEvent(&event);
    loop.RunFrame();
  }

  void SendWindowEvent(Uint8 what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

  void SendMouse(Uint32 type, Vec2 fraction, Uint8 button = SDL_BUTTON_LEFT) {
    // Mouse events carry pixels: 0.25 across a window 400 wide becomes x = 100.
    const Vec2i point(fraction * Vec2(window.size()));
    Send({.button = {.type = type, .button = button, .x = point.x, .y = point.y}});
  }

  void SendFinger(Uint32 type, SDL_FingerID finger, Vec2 fraction) {
    // SDL gives a finger's place as fractions of the window, so here nothing is scaled.
    Send({.tfinger = {.type = type, .fingerId = finger, .x = fraction.x, .y = fraction.y}});
  }

  bool Draws() {
    DrawList list;
    runtime.Draw(list);
    return window.Show(list);
  }

  Window window{Data()};
  Runtime runtime{For(Data().font(), Data().sprites())};
  MainLoop loop{window, runtime};
};

TEST_F(WindowTest, DrawsOnlyWhenThePictureChangedOrWasLost) {
  EXPECT_TRUE(Draws()) << "the first picture was a hurried one";
  EXPECT_FALSE(Draws());
  SceneRoot().Add<Image>();
  EXPECT_TRUE(Draws());
  EXPECT_FALSE(Draws());
  window.Invalidate();
  EXPECT_TRUE(Draws());
}

TEST_F(WindowTest, MouseAndFingersPressWhatIsUnderThem) {
  // Events count y downwards but anchors upwards: the button fills the top left quarter, its
  // anchors' y running from 0.5 to 1, and this is its middle.
  constexpr Vec2 kOnIt{0.25f, 0.25f};
  constexpr Vec2 kBelowIt{0.25f, 0.75f};
  auto& button = SceneRoot().AddChild("Top left").transform().SetAnchors({0, 0.5f}, {0.5f, 1}).object().Add<Button>();
  int clicks = 0;
  button.onClick().Subscribe(button, [&] { ++clicks; });

  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) SendMouse(type, kOnIt, SDL_BUTTON_RIGHT);
  SendMouse(SDL_MOUSEBUTTONDOWN, kOnIt);
  // Losing the focus drops the press, so the release after it is no click.
  SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SendMouse(SDL_MOUSEBUTTONUP, kOnIt);
  EXPECT_EQ(clicks, 0);

  SendMouse(SDL_MOUSEBUTTONDOWN, kOnIt);
  // Negative ids and 0 are fingers like others, and each pointer keeps its own press. The mouse
  // and finger -70 give a click each, finger 0, off the button, none.
  SendFinger(SDL_FINGERDOWN, -70, kOnIt);
  SendFinger(SDL_FINGERDOWN, 0, kBelowIt);
  SendFinger(SDL_FINGERUP, 0, kBelowIt);
  SendFinger(SDL_FINGERUP, -70, kOnIt);
  SendMouse(SDL_MOUSEBUTTONUP, kOnIt);
  EXPECT_EQ(clicks, 2);
}

TEST_F(WindowTest, MinimisingPausesAndSaves) {
  store.SetInt("level", 2);
  SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(runtime.IsPaused());
  EXPECT_EQ(store.saved, store.values());
  SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(runtime.IsPaused());
}

TEST_F(WindowTest, ClosingQuitsInOrder) {
  store.SetInt("level", 2);
  Send({.type = SDL_QUIT});
  loop.RunUntilQuit();
  EXPECT_EQ(store.saved, store.values());
}

TEST_F(WindowTest, ASignalQuitsInOrder) {
  QuitOnSignals();  // as the program does first of all
  store.SetInt("level", 2);
  // The handler has run by the time this returns, so the loop starts already asked to quit.
  std::raise(SIGTERM);
  loop.RunUntilQuit();
  EXPECT_EQ(store.saved, store.values());
  QuitOnSignals();  // so that the tests after it start as a fresh program does, unasked
}

// Only the due time and the event end the rest: a loop that stepped all the while would make 30 frames or more. The
// game's clock keeps to the real one over the rest, also where a frame is stepped to see that resting changes nothing.
TEST_F(WindowTest, AtRestTheLoopStepsNoFrameUntilSomethingIsDue) {
  Ticker& ticker = SceneRoot().Add<Ticker>();
  const double due = runtime.now() + 0.2;
  const auto start = std::chrono::steady_clock::now();
  ticker.DoAfter(0.2f);
  {
    const Later quit(1s, PushQuit);
    loop.RunUntilQuit();
  }
  EXPECT_LE(ticker.frames, 8);
  // The millisecond allows for 0.2f not being exactly 0.2.
  EXPECT_GE(ticker.doneAt, due - 0.001);
  EXPECT_GE(ticker.doneAtReally - start, 195ms) << "the game's clock ran ahead of the real one";
}

TEST_F(WindowTest, ASignalEndsARest) {
  QuitOnSignals();
  store.SetInt("level", 2);
  // Ends the loop after ten seconds if the signal does not, so that a failure shows as a failed
  // check and not as a test that hangs.
  const Later rescue(10s, PushQuit);
  {
    // Sent to the whole process, as from outside; std::raise would send it to this helper's own
    // thread.
    const Later signal(200ms, [] { kill(getpid(), SIGTERM); });
    loop.RunUntilQuit();
  }
  EXPECT_FALSE(rescue.hasSent());
  EXPECT_EQ(store.saved, store.values());
}

}  // namespace
}  // namespace platform
