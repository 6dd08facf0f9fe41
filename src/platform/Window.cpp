#include "platform/Window.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/data/DataNames.h"
#include "platform/data/GameData.h"
#include "platform/pictures/Pixels.h"
#include "platform/render/CardPainter.h"
#include "platform/render/PixelPainter.h"

namespace platform {
namespace {

using engine::Vec2i;

constexpr Vec2i kProportions{9, 16};
constexpr Vec2i kLeastSize{270, 480};
constexpr float kShareOfDesktop = 0.9f;  // leaves room for the title bar

/// Tests choose the painter with it: "card" draws through a renderer of SDL's even where OpenGL is drawn in software,
/// and "pixels" on the window's pixels even where there is a graphics card. Anything else leaves it to the machine.
constexpr const char* kPainterVariable = "SNUGLOAD_PAINTER";

/// With what the game's window needs beside what both windows do.
Subsystem StartVideo() {
  ConfigureVideo();
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return Subsystem(SDL_INIT_VIDEO);
}

/// A driver that shows nothing will do for one who asked for it by name, as the tests do.
bool CanShow() { return HasDisplay() || SDL_GetHint(SDL_HINT_VIDEODRIVER); }

Vec2i SizeForDesktop() {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2i room = Vec2i(glm::min(engine::Vec2(desktop.w, desktop.h) * kShareOfDesktop, engine::kScreenSize));
  return glm::max(kProportions * std::min(room.x / kProportions.x, room.y / kProportions.y), kLeastSize);
}

Owned<SDL_Window> OpenWindow(const Subsystem& video, const GameData& data) {
  if (!video || !CanShow()) throw std::runtime_error("There is no display to open a window on.");
  const Vec2i size = SizeForDesktop();
  auto window = Own(SDL_CreateWindow(kGameTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    "The window cannot be opened");
  SDL_SetWindowIcon(window.get(), LoadSurface(IconFile(data.folder())).get());
  return window;
}

/// OpenGL without a graphics card is drawn by the processor too, and costs it more than the game's own drawing.
bool IsDrawnInSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!std::string_view(info.name).starts_with("opengl")) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER: the renderer has made its context current
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  if (!name) return false;
  const std::string_view drawer(name);
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software", "SwiftShader", "GDI Generic"},
                             [&](std::string_view kind) { return drawer.find(kind) != drawer.npos; });
}

std::string_view ChosenPainter() {
  const char* const chosen = std::getenv(kPainterVariable);
  return chosen ? chosen : "";
}

/// A graphics card's renderer, if there is one. Otherwise the game draws straight on the window's pixels itself, so
/// that they keep the last picture, and shows only the parts that changed.
std::unique_ptr<Painter> OpenPainter(SDL_Window& window) {
  const std::string_view chosen = ChosenPainter();
  if (chosen != "pixels") {
    const QuietProbing quiet;
    Owned<SDL_Renderer> card(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (card && (chosen == "card" || !IsDrawnInSoftware(*card))) return std::make_unique<CardPainter>(std::move(card));
  }
  if (!SDL_GetWindowSurface(&window)) ThrowSdlError("The window cannot be drawn in");
  return std::make_unique<PixelPainter>(window);
}

}  // namespace

Window::Window(const GameData& data)
    : _video(StartVideo()),
      _window(OpenWindow(_video, data)),
      _renderer(OpenPainter(*_window), data, kLoadTimePerFrame) {
  SDL_SetWindowMinimumSize(_window.get(), kLeastSize.x, kLeastSize.y);
  _renderer.Hurry();  // the sooner the first picture the better, and the next few sharpen it
}

bool Window::Show(const engine::DrawList& list) {
  const Region& changed = _renderer.Draw(list);
  if (!changed.IsEmpty()) Present(changed);
  _renderer.FinishFrame();
  return !changed.IsEmpty();
}

Vec2i Window::size() const {
  Vec2i size(0);
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

void Window::Present(const Region& changed) {
  if (!std::exchange(_hasAppeared, true)) SDL_ShowWindow(_window.get());
  _renderer.Show(changed);
}

}  // namespace platform
