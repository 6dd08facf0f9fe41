#pragma once

#include "desktop/RunningGame.h"

namespace desktop {

/// The real program run under `strace` with those options, which the kernel then makes to fail or to report its calls.
/// The game does not outlive this, even when `strace` goes first.
class TracedGame final {
 public:
  TracedGame(const Home& home, const Words& options);
  TracedGame(const TracedGame&) = delete;
  ~TracedGame();

  Process& tracer() { return _tracer; }
  /// Once it runs: before it, `strace` starts others of its own to learn what the kernel can do.
  pid_t game();

 private:
  Process _tracer;
  pid_t _game = 0;
};

}  // namespace desktop
