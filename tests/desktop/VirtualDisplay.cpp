#include "desktop/VirtualDisplay.h"

#include <csignal>
#include <iterator>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include "support/ScreenFile.h"

namespace desktop {
namespace {

using engine::Vec2i;

/// Its result is the window of the commands that follow. A title set in UTF-8, as under a UTF-8 locale, is not
/// matched by --name, while the class is plain text everywhere.
constexpr std::string_view kFindWindow = "search --onlyvisible --classname ^snugload$";

/// The server picks a free number, and prints it on a line of its own once it takes connections.
std::optional<int> NumberIn(const std::string& printed) {
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) return std::stoi(line);
  }
  return std::nullopt;
}

}  // namespace

// The screen is small because everything on it is drawn without a graphics card. Its fonts are those that a fresh
// machine's server has, the built-in ones alone, so that no font that some package added can hide a need for more.
VirtualDisplay::VirtualDisplay(Vec2i screen)
    : _server({"Xvfb", "-displayfd", "1", "-fp", "built-ins", "-screen", "0",
               fmt::format("{}x{}x24", screen.x, screen.y), "-noreset"}),
      _witness([this] { return Windows(); }) {
  WaitUntil("the display", [this] { return _server.HasEnded() || NumberIn(_server.Printed()); });
  if (_server.HasEnded()) throw std::runtime_error("The display does not start: " + _server.Printed());
  _name = fmt::format(":{}", *NumberIn(_server.Printed()));
}

bool VirtualDisplay::CanStart() {
  static const bool canStart = [] {
    try {
      const VirtualDisplay display;
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }();
  return canStart;
}

VirtualDisplay::~VirtualDisplay() {
  _server.Send(SIGTERM);  // so that it removes its socket
  _server.WaitForEnd();
}

namespace {

/// One of what `xdotool getwindowgeometry --shell` prints, such as "WIDTH=".
int GeometryField(const std::string& geometry, std::string_view name) {
  return std::stoi(geometry.substr(geometry.find(name) + name.size()));
}

}  // namespace

Vec2i VirtualDisplay::WindowSize() const {
  const std::string geometry = Xdotool("getwindowgeometry --shell");
  return {GeometryField(geometry, "WIDTH="), GeometryField(geometry, "HEIGHT=")};
}

Vec2i VirtualDisplay::WindowPosition() const {
  const std::string geometry = Xdotool("getwindowgeometry --shell");
  return {GeometryField(geometry, "\nX="), GeometryField(geometry, "\nY=")};
}

void VirtualDisplay::ResizeWindow(Vec2i size) const {
  Xdotool(fmt::format("windowmove %1 0 0 windowsize %1 {} {}", size.x, size.y));
}

// There is no window manager to ask, so this sends the message that one would.
void VirtualDisplay::CloseWindow() const {
  const Window window = std::stoul(WindowId());
  Display* display = XOpenDisplay(_name.c_str());
  if (!display) throw std::runtime_error("The display cannot be opened");
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = window,
                           .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);
}

void VirtualDisplay::SaveWindow(const std::string& name) const {
  const Window window = std::stoul(WindowId());
  Display* display = XOpenDisplay(_name.c_str());
  if (!display) throw std::runtime_error("The display cannot be opened");
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  // The screen has 24 bits of colour, which the server keeps in 32 for each pixel.
  SDL_Surface* pixels = image ? SDL_CreateRGBSurfaceWithFormatFrom(image->data, image->width, image->height, 32,
                                                                   image->bytes_per_line, SDL_PIXELFORMAT_RGB888)
                              : nullptr;
  const bool isSaved = pixels && IMG_SavePNG(pixels, support::ScreenFile(name).c_str()) == 0;
  SDL_FreeSurface(pixels);
  if (image) XDestroyImage(image);
  XCloseDisplay(display);
  if (!isSaved) throw std::runtime_error("The window cannot be saved as " + name);
}

void VirtualDisplay::Click(Vec2i point) const {
  Xdotool(fmt::format("mousemove --window %1 {} {} mousedown 1 mouseup 1", point.x, point.y));
}

void VirtualDisplay::Press(Vec2i point) const {
  Xdotool(fmt::format("mousemove --window %1 {} {} mousedown 1", point.x, point.y));
}

void VirtualDisplay::MoveTo(Vec2i point) const {
  Xdotool(fmt::format("mousemove --window %1 {} {}", point.x, point.y));
}

void VirtualDisplay::Release() const { Run({"xdotool", "mouseup", "1"}, {Variable()}); }

std::string VirtualDisplay::Windows() const {
  if (_name.empty()) return "The display has not started.";
  return "The display's windows:" + Run({"xwininfo", "-root", "-tree"}, {Variable()});
}

bool VirtualDisplay::ShowsAGameWindow() const {
  std::istringstream line(fmt::format("xdotool {}", kFindWindow));
  Process search(Words(std::istream_iterator<std::string>(line), {}), {Variable()});
  return search.WaitForEnd() == EXIT_SUCCESS;
}

std::string VirtualDisplay::WindowId() const { return Xdotool(""); }

std::string VirtualDisplay::Xdotool(const std::string& commands) const {
  std::istringstream line(fmt::format("xdotool {} {}", kFindWindow, commands));
  return Run(Words(std::istream_iterator<std::string>(line), {}), {Variable()});
}

}  // namespace desktop
