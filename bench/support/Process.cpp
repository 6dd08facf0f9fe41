/*
 * Starts a program, stops it on destruction, and reads its processor clock, peak memory and
 * threads while it runs. The clock comes from the system by process id, the rest from the text
 * files under /proc.
 */
#include "bench/support/Process.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

Process::Process(std::vector<std::string> command) {
  // env takes the leading settings into its environment and then becomes the program, which so
  // keeps the id that is stored here.
  command.insert(command.begin(), "env");
  std::vector<char*> words;
  // These pointers lead into the strings of the command, which must not change until the program
  // is started.
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  if (posix_spawnp(&_id, words[0], nullptr, nullptr, words.data(), environ) != 0) {
    throw std::runtime_error("No program can be started");
  }
}

Process::~Process() {
  kill(_id, SIGTERM);
  // Waits for the end, so that no dead process stays behind.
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
    // The kernel gives this in kilobytes: 51200 becomes 50.
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("The program has ended");
}

std::map<pid_t, Process::Thread> Process::Threads() const {
  std::map<pid_t, Thread> threads;
  std::error_code missing;
  for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", _id), missing)) {
    // A thread that ends while it is read is left out, as one that ended before.
    std::ifstream status(task.path() / "status");
    Thread thread{.name = "", .switches = 0};
    for (std::string line; std::getline(status, line);) {
      const auto colon = line.find(':');
      const std::string_view key = std::string_view(line).substr(0, colon);
      // In a line without a colon, npos + 1 wraps to 0, so the value starts within the line.
      const char* value = line.c_str() + std::min(colon + 1, line.size());
      if (key == "Name") thread.name = std::string(value + std::strspn(value, " \t"));
      if (key == "voluntary_ctxt_switches" || key == "nonvoluntary_ctxt_switches") thread.switches += std::atol(value);
    }
    if (!thread.name.empty()) threads.emplace(std::stoi(task.path().filename()), std::move(thread));
  }
  if (missing) throw std::runtime_error("The program has ended");
  return threads;
}

}  // namespace bench
