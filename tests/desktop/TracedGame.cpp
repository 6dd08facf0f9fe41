/*
 * Runs the built game as a child of strace and keeps a pidfd of it, so that a signal reaches the
 * game and not its tracer. The constructor starts strace, WaitForGame finds the game through /proc
 * and stores the descriptor, and until then Send does nothing.
 */
#include "desktop/TracedGame.h"

#include <cerrno>
#include <csignal>
#include <fstream>

#include <sys/syscall.h>
#include <unistd.h>

namespace desktop {
namespace {

Words CommandFor(const Words& options) {
  Words command{"strace", "-qq"};
  command.insert(command.end(), options.begin(), options.end());
  command.push_back(BuiltProgram());
  return command;
}

/// The child of `parent` that runs the game, if one does.
std::optional<pid_t> GameUnder(pid_t parent) {
  std::ifstream children(fmt::format("/proc/{0}/task/{0}/children", parent));
  pid_t child = 0;
  std::error_code ignored;
  // If the child ends between the two reads, read_symlink gives an empty path, which counts as no
  // game rather than as an error.
  if (!(children >> child) ||
      std::filesystem::read_symlink(fmt::format("/proc/{}/exe", child), ignored) != BuiltProgram()) {
    return std::nullopt;
  }
  return child;
}

}  // namespace

bool TracedGame::CanTrace() {
  static const bool canTrace = [] {
    Process probe({"strace", "-qq", "-o", "/dev/null", "true"});
    return probe.WaitForEnd() == EXIT_SUCCESS;
  }();
  return canTrace;
}

TracedGame::TracedGame(const Home& home, const Words& options)
    : _tracer(CommandFor(options), GameEnvironment(home, kNoWindow)) {}

TracedGame::~TracedGame() {
  // The signal goes out through the descriptor, so it has to come before the close.
  Send(SIGKILL);
  if (_game >= 0) close(_game);
}

void TracedGame::WaitForGame() {
  WaitUntil("the game under strace", [&] {
    // An ended tracer stops the wait with _game still -1, which the check after the wait turns
    // into an exception.
    if (_tracer.HasEnded()) return true;
    const std::optional<pid_t> game = GameUnder(_tracer.id());
    if (!game) return false;
    const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, *game, 0));
    if (descriptor < 0 && errno == ENOSYS) throw std::runtime_error("The game cannot be told apart from its number");
    if (descriptor < 0) return false;
    // The number was read before the descriptor was had: it must still be the game's.
    if (GameUnder(_tracer.id()) == game) {
      _game = descriptor;
      return true;
    }
    close(descriptor);
    return false;
  });
  if (_game < 0) throw std::runtime_error("strace ended before the game ran: " + _tracer.Printed());
}

void TracedGame::Send(int signal) {
  if (_game >= 0) syscall(SYS_pidfd_send_signal, _game, signal, nullptr, 0);
}

}  // namespace desktop
