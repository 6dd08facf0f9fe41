#include "platform/SignalAlarm.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/MainThread.h"

namespace platform {
namespace {

constexpr char kRing = 'r';
constexpr char kStop = 's';

volatile std::sig_atomic_t isAskedToQuit = false;

// Open for as long as the process lives: a handler that rings late must not write into a file that took the number.
std::array<int, 2> pipeEnds{-1, -1};

bool OpenPipe() {
  if (pipeEnds[0] >= 0) return true;
  if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) return false;
  // Only the writing end: a handler must not wait on a full pipe, and the watcher must wait on an empty one.
  if (fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK) == 0) return true;
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  pipeEnds = {-1, -1};
  return false;
}

void Watch(int reading) {
  // A flood of rings is read in a few reads, each of which posts one wake-up, so that the queue of events stays free.
  for (std::array<char, 64> bytes{};;) {
    const ssize_t count = read(reading, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0 || std::find(bytes.begin(), bytes.begin() + count, kStop) != bytes.begin() + count) return;
    MainThread::Post([](void*) {}, nullptr);
  }
}

}  // namespace

void QuitOnSignals() {
  isAskedToQuit = false;
  struct sigaction action {};
  action.sa_flags = SA_RESTART;  // what the signal interrupts goes on, until the main loop sees the flag
  action.sa_handler = [](int) {
    isAskedToQuit = true;
    SignalAlarm::Ring();  // it may come during a rest
  };
  // A hang-up comes when the terminal that started the game closes, and a logout sends it or SIGTERM: each ends the
  // game as an interrupt does.
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool IsAskedToQuit() { return isAskedToQuit; }

SignalAlarm::SignalAlarm() {
  if (OpenPipe()) _watcher = std::thread(Watch, pipeEnds[0]);
}

SignalAlarm::~SignalAlarm() {
  if (!_watcher.joinable()) return;
  // The watcher empties a full pipe, so the stop gets in.
  pollfd writable{.fd = pipeEnds[1], .events = POLLOUT, .revents = 0};
  while (write(pipeEnds[1], &kStop, 1) != 1 && (errno == EAGAIN || errno == EINTR)) poll(&writable, 1, -1);
  _watcher.join();
}

void SignalAlarm::Ring() {
  if (pipeEnds[1] < 0) return;
  const int error = errno;  // a handler must leave it as the code that it interrupted had it
  [[maybe_unused]] const auto written = write(pipeEnds[1], &kRing, 1);
  errno = error;
}

}  // namespace platform
