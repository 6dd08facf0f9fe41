#pragma once

#include <csignal>

#include "desktop/Process.h"

/// A test that needs a sound server skips where none can start, as where none is installed.
#define SKIP_UNLESS_A_SOUND_SERVER_CAN_START() \
  if (!desktop::SoundServer::CanStart()) GTEST_SKIP() << "No sound server can start here"

namespace desktop {

/// A sound server of one's own, in user mode, that plays to nothing and knows nobody else's. A test stops it as a
/// server hangs, or as one does while the desktop switches devices.
class SoundServer final {
 public:
  SoundServer();
  ~SoundServer();

  /// Whether one can start here. It is tried once, and the answer kept.
  static bool CanStart();

  /// What a program is started with to play through this server and no other.
  Words Variables() const;
  /// The sounds that programs play on it now, each in its own stream. It must be running to answer.
  int Streams() const;

  void Stop() { _server.Send(SIGSTOP); }
  void Resume() { _server.Send(SIGCONT); }

 private:
  std::string Ask(Words command) const;

  support::TemporaryFolder _folder;
  Process _server;
};

}  // namespace desktop
