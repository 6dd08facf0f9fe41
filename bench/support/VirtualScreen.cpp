#include "bench/support/VirtualScreen.h"

#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr unsigned long kMark = 0xFF00FF;
constexpr unsigned long kEmptyWindow = 0x000000;
constexpr char kNumberFile[] = "display";

template <class Condition>
bool WaitUntil(std::chrono::milliseconds limit, Condition condition) {
  for (const auto end = std::chrono::steady_clock::now() + limit; !condition(); std::this_thread::sleep_for(1ms)) {
    if (std::chrono::steady_clock::now() > end) return false;
  }
  return true;
}

/// The server takes the first free display, and prints its number when it is ready.
Process StartServer(engine::Vec2i size, const support::TemporaryFolder& folder) {
  return Process({"sh", "-c", R"(exec Xvfb -displayfd 1 -nolisten tcp -screen 0 "$1" >"$2" 2>/dev/null)", "sh",
                  fmt::format("{}x{}x24", size.x, size.y), folder / kNumberFile});
}

std::string WaitForName(const support::TemporaryFolder& folder) {
  const auto printed = [&] { return folder.Read(kNumberFile).value_or(""); };
  if (!WaitUntil(20s, [&] { return printed().ends_with('\n'); })) throw std::runtime_error("Xvfb does not start");
  return fmt::format(":{}", std::stoi(printed()));
}

}  // namespace

VirtualScreen::VirtualScreen(engine::Vec2i size)
    : _middle(size / 2),
      _server(StartServer(size, _folder)),
      _name(WaitForName(_folder)),
      _display(XOpenDisplay(_name.c_str())) {
  if (!_display) throw std::runtime_error("Xvfb does not answer");
}

VirtualScreen::~VirtualScreen() { XCloseDisplay(_display); }

bool VirtualScreen::WaitForPicture(std::chrono::milliseconds limit) {
  PaintMark();
  return WaitUntil(limit, [this] {
    const unsigned long pixel = MiddlePixel();
    return pixel != kMark && pixel != kEmptyWindow;
  });
}

void VirtualScreen::PaintMark() {
  XGCValues brush{.foreground = kMark, .subwindow_mode = IncludeInferiors};
  const GC context = XCreateGC(_display, DefaultRootWindow(_display), GCForeground | GCSubwindowMode, &brush);
  XDrawPoint(_display, DefaultRootWindow(_display), context, _middle.x, _middle.y);
  XFreeGC(_display, context);
}

unsigned long VirtualScreen::MiddlePixel() {
  XImage* image = XGetImage(_display, DefaultRootWindow(_display), _middle.x, _middle.y, 1, 1, AllPlanes, ZPixmap);
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

}  // namespace bench
