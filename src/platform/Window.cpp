#include "platform/Window.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "platform/data/GameData.h"
#include "platform/pictures/PictureFiles.h"
#include "platform/pictures/Pixels.h"

namespace platform {
namespace {

using engine::Vec2i;

constexpr Vec2i kProportions{9, 16};
constexpr Vec2i kLeastSize{270, 480};
constexpr float kShareOfDesktop = 0.9f;  // leaves room for the title bar

unsigned ConfiguredVideo() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return SDL_INIT_VIDEO;
}

/// Without a display SDL falls back on a driver that shows nothing, which will do only for one who asked for it.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

Vec2i SizeForDesktop() {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2i room = Vec2i(glm::min(engine::Vec2(desktop.w, desktop.h) * kShareOfDesktop, engine::kScreenSize));
  return glm::max(kProportions * std::min(room.x / kProportions.x, room.y / kProportions.y), kLeastSize);
}

Owned<SDL_Window> OpenWindow(const Subsystem& video, const GameData& data) {
  if (!video || !HasDisplay()) throw std::runtime_error("There is no display to open a window on.");
  const Vec2i size = SizeForDesktop();
  auto window = Own(SDL_CreateWindow("Snugload", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    "The window cannot be opened");
  SDL_SetWindowIcon(window.get(), LoadSurface(PictureFile(data.folder(), "app/icon", 1)).get());
  return window;
}

Owned<SDL_Renderer> OpenRenderer(SDL_Window& window) {
  const QuietProbing quiet;
  return Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), "The window cannot be drawn in");
}

}  // namespace

Window::Window(const GameData& data)
    : _video(ConfiguredVideo()),
      _window(OpenWindow(_video, data)),
      _sdlRenderer(OpenRenderer(*_window)),
      _renderer(*_sdlRenderer, data, kLoadTimePerFrame) {
  SDL_SetWindowMinimumSize(_window.get(), kLeastSize.x, kLeastSize.y);
  _renderer.Hurry();  // the sooner the first picture the better, and the next few sharpen it
}

bool Window::Show(const engine::DrawList& list) {
  const bool draws = _isStale || !_renderer.IsSharp() || list != _shown;
  if (draws) Present(list);
  _renderer.FinishFrame();
  return draws;
}

Vec2i Window::size() const {
  Vec2i size(0);
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

void Window::Present(const engine::DrawList& list) {
  if (!std::exchange(_hasAppeared, true)) SDL_ShowWindow(_window.get());
  _renderer.Draw(list);
  SDL_RenderPresent(_sdlRenderer.get());
  _shown = list;
  _isStale = false;
}

void ShowErrorBox(const std::string& text) {
  const QuietProbing quiet;  // no desktop is no news
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Snugload", text.c_str(), nullptr);
}

}  // namespace platform
