#pragma once

#include <chrono>
#include <string>

#include "bench/support/Process.h"
#include "engine/base/Math.h"
#include "support/TemporaryFolder.h"

struct _XDisplay;

namespace bench {

/// An X server without a monitor. It tells from outside when a program draws: the server reports whatever changes on
/// the screen, however small, so a frame that shows only a part of the window counts as much as a whole one.
class VirtualScreen final {
 public:
  explicit VirtualScreen(engine::Vec2i size);
  ~VirtualScreen();

  /// Whether the server is installed.
  static bool CanStart();

  /// For a program's DISPLAY.
  const std::string& name() const { return _name; }
  /// Of the processor time of the server, which does a part of the work of any picture: it copies what a program shows
  /// into the screen, and tells this benchmark of it.
  Stopwatch StartServerStopwatch() const { return _server.StartStopwatch(); }
  /// False when no picture comes within the limit.
  bool WaitForPicture(std::chrono::milliseconds limit);
  /// Presses the mouse on the game's window, moves it in steps and lets go. Points are in the window.
  void Drag(engine::Vec2i from, engine::Vec2i to) const;
  /// The same, but keeps the mouse pressed at the end.
  void DragAndHold(engine::Vec2i from, engine::Vec2i to) const;

 private:
  bool HasDrawn();
  /// Runs xdotool on the game's window, %1 standing for it.
  void XdoTool(const std::string& commands) const;

  support::TemporaryFolder _folder;
  Process _server;
  std::string _name;
  _XDisplay* _display;
  unsigned long _damage = 0;
  int _damageEvents = 0;
};

}  // namespace bench
