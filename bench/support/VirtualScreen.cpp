#include "bench/support/VirtualScreen.h"

#include <cstdlib>
#include <thread>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fmt/format.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr char kNumberFile[] = "display";
/// The steps of a drag, and how long the game has for each. A carried box trails the pointer.
constexpr int kDragSteps = 12;
constexpr auto kDragStep = 40ms;
constexpr auto kSettling = 500ms;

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
    : _server(StartServer(size, _folder)), _name(WaitForName(_folder)), _display(XOpenDisplay(_name.c_str())) {
  if (!_display) throw std::runtime_error("Xvfb does not answer");
  int errors = 0;
  if (!XDamageQueryExtension(_display, &_damageEvents, &errors)) throw std::runtime_error("Xvfb reports no damage");
  // Drawing in any window damages the screen's root window too.
  _damage = XDamageCreate(_display, DefaultRootWindow(_display), XDamageReportNonEmpty);
}

VirtualScreen::~VirtualScreen() {
  XDamageDestroy(_display, _damage);
  XCloseDisplay(_display);
}

bool VirtualScreen::CanStart() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

bool VirtualScreen::WaitForPicture(std::chrono::milliseconds limit) {
  // What was drawn before counts no more. Every report of it is here once the server has answered, and the reports
  // are dropped before the damage is, never after: the server reports damage only when there was none, so a report
  // dropped after would leave damage that no report tells of, and every picture after it unseen.
  XSync(_display, False);
  for (XEvent event; XPending(_display) > 0;) XNextEvent(_display, &event);
  XDamageSubtract(_display, _damage, None, None);
  XFlush(_display);
  return WaitUntil(limit, [this] { return HasDrawn(); });
}

void VirtualScreen::Drag(engine::Vec2i from, engine::Vec2i to) const {
  DragAndHold(from, to);
  XdoTool("mouseup 1");
  std::this_thread::sleep_for(kSettling);
}

void VirtualScreen::DragAndHold(engine::Vec2i from, engine::Vec2i to) const {
  XdoTool(fmt::format("mousemove --window %1 {} {} mousedown 1", from.x, from.y));
  for (int step = 1; step <= kDragSteps; ++step) {
    const engine::Vec2i point = from + (to - from) * step / kDragSteps;
    XdoTool(fmt::format("mousemove --window %1 {} {}", point.x, point.y));
    std::this_thread::sleep_for(kDragStep);
  }
  std::this_thread::sleep_for(kSettling);
}

void VirtualScreen::XdoTool(const std::string& commands) const {
  const std::string line =
      fmt::format("DISPLAY={} xdotool search --onlyvisible --name '^Snugload$' {}", _name, commands);
  if (std::system(line.c_str()) != 0) throw std::runtime_error("The game's window takes no mouse");
}

bool VirtualScreen::HasDrawn() {
  bool hasDrawn = false;
  for (XEvent event; XPending(_display) > 0;) {
    XNextEvent(_display, &event);
    hasDrawn |= event.type == _damageEvents + XDamageNotify;
  }
  return hasDrawn;
}

}  // namespace bench
