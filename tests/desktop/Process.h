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

/// Throws when the condition has not come to hold after far longer than even a busy machine needs.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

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
  support::TemporaryFolder _folder;
  pid_t _id;
  std::optional<int> _status;
};

/// Runs a program to its end and gives what it printed. Throws when it fails.
std::string Run(const Words& command, const Words& environment = {});

}  // namespace desktop
