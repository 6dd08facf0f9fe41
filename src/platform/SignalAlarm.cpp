#include "platform/SignalAlarm.h"

#include <array>

#include <fcntl.h>
#include <unistd.h>

#include "platform/MainThread.h"

namespace platform {
namespace {

constexpr char kRing = 'r';
constexpr char kStop = 's';

// Open for as long as the process lives: a handler that rings late must not write into a file that took the number.
std::array<int, 2> pipeEnds{-1, -1};

void Write(char byte) {
  if (pipeEnds[1] >= 0) [[maybe_unused]]
    const auto written = write(pipeEnds[1], &byte, 1);
}

}  // namespace

SignalAlarm::SignalAlarm() {
  if (pipeEnds[0] < 0 && pipe2(pipeEnds.data(), O_CLOEXEC) != 0) pipeEnds = {-1, -1};
  if (pipeEnds[0] < 0) return;
  _watcher = std::thread([reading = pipeEnds[0]] {
    for (char byte = 0; read(reading, &byte, 1) == 1 && byte == kRing;) MainThread::Post([](void*) {}, nullptr);
  });
}

SignalAlarm::~SignalAlarm() {
  if (!_watcher.joinable()) return;
  Write(kStop);
  _watcher.join();
}

void SignalAlarm::Ring() { Write(kRing); }

}  // namespace platform
