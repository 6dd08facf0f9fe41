#include "desktop/TracedGame.h"

#include <csignal>
#include <fstream>

namespace desktop {
namespace {

Words CommandFor(const Words& options) {
  Words command{"strace", "-qq"};
  command.insert(command.end(), options.begin(), options.end());
  command.push_back(BuiltProgram());
  return command;
}

}  // namespace

TracedGame::TracedGame(const Home& home, const Words& options)
    : _tracer(CommandFor(options), GameEnvironment(home, kNoWindow)) {}

// Once `strace` has ended, the number may already be another process's.
TracedGame::~TracedGame() {
  if (_game > 0 && !_tracer.HasEnded()) kill(_game, SIGKILL);
}

pid_t TracedGame::game() {
  WaitUntil("the game under strace", [&] {
    std::ifstream children(fmt::format("/proc/{0}/task/{0}/children", _tracer.id()));
    pid_t child = 0;
    std::error_code ignored;
    if (children >> child &&
        std::filesystem::read_symlink(fmt::format("/proc/{}/exe", child), ignored) == BuiltProgram())
      _game = child;
    return _game > 0 || _tracer.HasEnded();
  });
  return _game;
}

}  // namespace desktop
