#pragma once

#include <chrono>
#include <string>

#include "bench/support/Process.h"
#include "engine/base/Math.h"
#include "support/TemporaryFolder.h"

struct _XDisplay;

namespace bench {

/// An X server without a monitor. It tells from outside when a program draws: the pixel in the middle is painted in a
/// colour that no picture has, and any frame that is shown there wipes it out.
class VirtualScreen final {
 public:
  explicit VirtualScreen(engine::Vec2i size);
  ~VirtualScreen();

  /// For a program's DISPLAY.
  const std::string& name() const { return _name; }
  /// False when no picture comes within the limit.
  bool WaitForPicture(std::chrono::milliseconds limit);

 private:
  void PaintMark();
  unsigned long MiddlePixel();

  engine::Vec2i _middle;
  support::TemporaryFolder _folder;
  Process _server;
  std::string _name;
  _XDisplay* _display;
};

}  // namespace bench
