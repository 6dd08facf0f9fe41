#include "bench/support/Process.h"

#include <csignal>
#include <fstream>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

Process::Process(std::vector<std::string> command) {
  command.insert(command.begin(), "env");
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  if (posix_spawnp(&_id, words[0], nullptr, nullptr, words.data(), environ) != 0) {
    throw std::runtime_error("No program can be started");
  }
}

Process::~Process() {
  kill(_id, SIGTERM);
  waitpid(_id, nullptr, 0);
}

Stopwatch Process::StartStopwatch() const {
  clockid_t clock{};
  if (clock_getcpuclockid(_id, &clock) != 0) throw std::runtime_error("The program has ended");
  return Stopwatch(clock);
}

double Process::PeakMegabytes() const {
  std::ifstream status(fmt::format("/proc/{}/status", _id));
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("The program has ended");
}

}  // namespace bench
