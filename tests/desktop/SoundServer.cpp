#include "desktop/SoundServer.h"

#include <algorithm>
#include <csignal>

#include <fmt/format.h>

namespace desktop {

// It reads no configuration but what it is given here, and keeps its socket and its state in a folder of its own.
SoundServer::SoundServer()
    : _server(
          {"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
           "--load=module-null-sink",
           fmt::format("--load=module-native-protocol-unix auth-anonymous=1 socket={}", (_folder / "native").string())},
          {"HOME=" + _folder.path().string(), "XDG_RUNTIME_DIR=" + _folder.path().string(),
           "XDG_CONFIG_HOME=" + _folder.path().string()}) {
  WaitUntil("the sound server", [this] {
    if (_server.HasEnded()) return true;
    try {
      Ask({"info"});
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  });
  if (_server.HasEnded()) throw std::runtime_error("The sound server does not start: " + _server.Printed());
}

SoundServer::~SoundServer() {
  Resume();  // so that it ends in order, and removes its socket
  _server.Send(SIGTERM);
  _server.WaitForEnd();
}

bool SoundServer::CanStart() {
  static const bool canStart = [] {
    try {
      const SoundServer server;
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }();
  return canStart;
}

Words SoundServer::Variables() const {
  return {"SDL_AUDIODRIVER=pulseaudio", fmt::format("PULSE_SERVER=unix:{}", (_folder / "native").string())};
}

int SoundServer::Streams() const {
  const std::string streams = Ask({"list", "short", "sink-inputs"});
  return static_cast<int>(std::ranges::count(streams, '\n'));
}

std::string SoundServer::Ask(Words command) const {
  command.insert(command.begin(), "pactl");
  Words environment = Variables();
  environment.push_back("HOME=" + _folder.path().string());
  return Run(command, environment);
}

}  // namespace desktop
