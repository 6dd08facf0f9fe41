#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/TemporaryFolder.h"

namespace desktop {

using Words = std::vector<std::string>;

/// Throws when the condition has not come to hold after far longer than even a busy machine needs. The message then
/// holds what every living `Witness` saw, so that a wait in vain can be understood from the test's output alone.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

/// Something that a test looks at. While it lives, a wait in vain reports what it tells.
class Witness final {
 public:
  explicit Witness(std::function<std::string()> account);
  Witness(const Witness&) = delete;
  ~Witness();

  /// What every living witness tells, one after the other.
  static std::string AllAccounts();

 private:
  std::function<std::string()> _account;
};

/// A running program. It does not outlive this, nor the test.
class Process final {
 public:
  /// `environment` holds "NAME=value". Of the test's own variables only the search path is passed on, so the program
  /// knows nothing of the desktop that the test was started from.
  explicit Process(Words command, Words environment = {});
  Process(const Process&) = delete;
  ~Process();

  pid_t id() const { return _id; }
  /// What it has written to standard output and standard error.
  std::string Printed() const { return _folder.Read("printed").value_or(""); }

  void Send(int signal);
  bool HasEnded();
  /// Its exit status, or minus the signal that ended it.
  int WaitForEnd();

 private:
  std::string Account();

  support::TemporaryFolder _folder;
  std::string _name;
  pid_t _id;
  std::optional<int> _status;
  Witness _witness{[this] { return Account(); }};
};

/// Runs a program to its end and gives what it printed. Throws when it fails.
std::string Run(const Words& command, const Words& environment = {});

}  // namespace desktop
