/*
 * Starts programs as child processes, collects their output in a file and waits for them by
 * polling against a deadline. A Process forks, its child turns into the command in Become, and the
 * parent keeps the exit status once HasEnded has fetched it. Each Process also registers a
 * Witness, whose account WaitUntil puts in its message when time runs out.
 */
#include "desktop/Process.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {
namespace {

constexpr std::chrono::seconds kPatience{120};
constexpr std::chrono::milliseconds kPollInterval{4};

// Points into living Witness objects, which is why a Witness cannot be copied and takes itself off
// the list when it dies.
std::vector<const std::function<std::string()>*> witnesses;

// The pointers borrow from `words`, which must stay unchanged until the exec; the null pointer
// marks the end of the list for it.
std::vector<char*> PointersTo(Words& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

[[noreturn]] void Become(Words& command, Words& environment, const std::filesystem::path& outputFile) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The two copies made by dup2 do not inherit O_CLOEXEC, so they survive the exec while this
  // descriptor closes.
  const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  execvpe(command.front().c_str(), PointersTo(command).data(), PointersTo(environment).data());
  // Reached only when the exec fails. Standard error is the output file by now, so Printed() gives
  // the reason; _exit skips the exit handlers and buffers copied from the test.
  perror(command.front().c_str());
  _exit(EXIT_FAILURE);
}

}  // namespace

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error(fmt::format("Waited in vain for {}. Seen then:\n{}", what, Witness::AllAccounts()));
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

Witness::Witness(std::function<std::string()> account) : _account(std::move(account)) {
  witnesses.push_back(&_account);
}

Witness::~Witness() { std::erase(witnesses, &_account); }

std::string Witness::AllAccounts() {
  static bool isTelling = false;  // an account that waits in vain itself must not tell it all again
  if (isTelling) return "";
  isTelling = true;
  std::string accounts;
  // An account may start programs, which are witnesses too, so the list is copied first.
  for (const auto* account : std::vector(witnesses)) {
    try {
      accounts += (*account)() + "\n";
    } catch (const std::exception& failure) {
      accounts += fmt::format("(cannot tell: {})\n", failure.what());
    }
  }
  isTelling = false;
  return accounts;
}

// `_folder` is declared before `_id`, so it exists before the fork and both processes know the
// same path.
Process::Process(Words command, Words environment) : _name(fmt::format("{}", fmt::join(command, " "))), _id(fork()) {
  if (_id < 0) throw std::runtime_error("No process can be started");
  if (const char* path = std::getenv("PATH")) environment.push_back(fmt::format("PATH={}", path));
  if (_id == 0) Become(command, environment, _folder / "printed");
}

Process::~Process() {
  if (_id <= 0 || HasEnded()) return;
  kill(_id, SIGKILL);
  // Reaps the child before the members, and with them its output folder, are destroyed.
  waitpid(_id, nullptr, 0);
}

void Process::Send(int signal) {
  if (_id > 0 && !HasEnded()) kill(_id, signal);  // never 0 or -1, which would reach the test's own group
}

bool Process::HasEnded() {
  // waitpid gives a status only once, so it is kept and not asked for again. An exit with 1 is
  // kept as 1, an end by SIGKILL as -9.
  if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) {
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return _status.has_value();
}

int Process::WaitForEnd() {
  WaitUntil("a program to end", [this] { return HasEnded(); });
  return *_status;
}

std::string Process::Account() {
  const std::string state = HasEnded() ? fmt::format("ended with {}", *_status) : "is running";
  return fmt::format("`{}` {}, having printed:\n{}", _name, state, Printed());
}

std::string Run(const Words& command, const Words& environment) {
  Process process(command, environment);
  if (process.WaitForEnd() == EXIT_SUCCESS) return process.Printed();
  throw std::runtime_error(fmt::format("`{}` failed: {}", fmt::join(command, " "), process.Printed()));
}

}  // namespace desktop
