#pragma once

#include "desktop/Process.h"
#include "engine/base/Math.h"

/// A test that needs a display skips where none can start, as where the X server is missing or cannot run.
#define SKIP_UNLESS_A_DISPLAY_CAN_START() \
  if (!desktop::VirtualDisplay::CanStart()) GTEST_SKIP() << "No virtual display can start here"

namespace desktop {

/// An X display of one's own, and a hand on its mouse. Points are in the game's window.
class VirtualDisplay final {
 public:
  /// With a screen of that size.
  explicit VirtualDisplay(engine::Vec2i screen = {800, 600});
  ~VirtualDisplay();

  /// Whether one can start here. It is tried once, and the answer kept.
  static bool CanStart();

  /// "DISPLAY=:N"
  std::string Variable() const { return "DISPLAY=" + _name; }

  /// As `xwininfo -root -tree` lists them.
  std::string Windows() const;
  /// Whether a window of the game's is on the screen.
  bool ShowsAGameWindow() const;

  engine::Vec2i WindowSize() const;
  /// Of its top left corner on the screen.
  engine::Vec2i WindowPosition() const;
  void ResizeWindow(engine::Vec2i size) const;
  /// As its close button does.
  void CloseWindow() const;
  /// Into build/screens/NAME.png, as it stands on the screen.
  void SaveWindow(const std::string& name) const;

  void Click(engine::Vec2i point) const;
  void Press(engine::Vec2i point) const;
  void MoveTo(engine::Vec2i point) const;
  void Release() const;

 private:
  std::string WindowId() const;
  std::string Xdotool(const std::string& commands) const;

  Process _server;
  std::string _name;
  Witness _witness;
};

}  // namespace desktop
