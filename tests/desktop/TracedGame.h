#pragma once

#include "desktop/RunningGame.h"

/// For a test that needs a `TracedGame`: one line says why it is skipped.
#define SKIP_UNLESS_STRACE_CAN_TRACE() \
  if (!desktop::TracedGame::CanTrace()) GTEST_SKIP() << "strace cannot trace programs here"

namespace desktop {

/// The real program run under `strace` with those options, which the kernel then makes to fail or to report its calls.
/// The game does not outlive this, even when `strace` goes first.
class TracedGame final {
 public:
  /// Whether `strace` can trace a program here. Where ptrace is missing or forbidden, as in some containers and
  /// emulators, it cannot, and a test that needs it skips.
  static bool CanTrace();

  TracedGame(const Home& home, const Words& options);
  TracedGame(const TracedGame&) = delete;
  ~TracedGame();

  Process& tracer() { return _tracer; }
  /// Returns once the game runs: before it, `strace` starts others of its own to learn what the kernel can do. Throws
  /// when `strace` ends first.
  void WaitForGame();
  /// To the game alone, once it has been seen to run, and never to a process that has taken its number since it ended.
  void Send(int signal);

 private:
  Process _tracer;
  int _game = -1;  ///< a descriptor of the process, which stands for it alone, even once its number is free again
};

}  // namespace desktop
