#include "platform/MessageWindow.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>
#include <SDL_ttf.h>
#include <poll.h>

#include "platform/SignalAlarm.h"
#include "platform/TextLines.h"
#include "platform/data/DataNames.h"
#include "platform/pictures/Pixels.h"

namespace platform {
namespace {

using engine::Vec2i;

constexpr Vec2i kSize{480, 184};  ///< the least: a longer text makes it taller
constexpr int kMargin = 24;
constexpr int kIconSize = 96;
constexpr int kTextSize = 26;
constexpr int kMostTextWidth = 560;   ///< a longer word is broken, so that the window's lines stay easy to read
constexpr int kScreenMargin = 12;     ///< on each side, for the frame that a window manager may add
constexpr int kLeastTextWidth = 240;  ///< beside the icon: on a screen narrower still, the icon is left out
constexpr Vec2i kButtonSize{128, 48};
constexpr int kButtonGap = 8;    ///< between the text and the button
constexpr int kButtonLift = 4;   ///< of the button above the bottom margin
constexpr int kButtonDepth = 4;  ///< of its darker edge, which a press sinks it into
constexpr int kCornerRadius = 14;
/// SDL's waiting for events is woken through a second connection to the display, even by the events that it reads
/// itself. A wake-up sent just before the window goes can reach the server after it, and Xlib then ends the program
/// with an error on standard error. So the window waits on its connection to the display itself, which sends nothing,
/// and SDL only takes what came. A signal does not end that wait, so it ends this often to look for one.
constexpr int kLongestWait = 1000;  // milliseconds
/// Where the connection is not known, it polls instead.
constexpr Uint32 kPollInterval = 20;  // milliseconds

/// The connection to the display through which the window's events come, if it is known.
std::optional<int> ConnectionOf(SDL_Window& window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(&window, &info)) return std::nullopt;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
  return std::nullopt;
}

/// Until something comes from the display, or for as long as the longest wait.
void WaitForTheDisplay(std::optional<int> connection) {
  if (!connection) return SDL_Delay(kPollInterval);
  pollfd readable{.fd = *connection, .events = POLLIN, .revents = 0};
  poll(&readable, 1, kLongestWait);
}

/// The button lightens under the pointer, and its edge is darkened with the text's colour.
constexpr float kHoverLight = 0.2f;
constexpr float kEdgeShade = 0.3f;
constexpr std::uint32_t kWhite = 0xFFFFFF;

/// How the window went.
enum class Outcome { Open, Closed, Chosen };

std::uint32_t Mix(std::uint32_t below, std::uint32_t above, float share) {
  std::uint32_t mixed = 0xFF000000;
  for (const int shift : {0, 8, 16}) {
    const float from = static_cast<float>((below >> shift) & 0xFF);
    const float to = static_cast<float>((above >> shift) & 0xFF);
    mixed |= static_cast<std::uint32_t>(from + (to - from) * share + 0.5f) << shift;
  }
  return mixed;
}

std::uint32_t PixelOf(engine::Color color) {
  std::uint32_t pixel = 0;
  for (const float channel : {color.r, color.g, color.b})
    pixel = pixel << 8 | static_cast<std::uint32_t>(std::lround(engine::Clamp01(channel) * 255));
  return pixel;
}

/// With smooth corners: each pixel is covered as far as the shape reaches into it.
void FillRoundedRect(SDL_Surface& canvas, const SDL_Rect& rect, int radius, std::uint32_t color) {
  const float inner[] = {static_cast<float>(rect.x + radius), static_cast<float>(rect.x + rect.w - radius),
                         static_cast<float>(rect.y + radius), static_cast<float>(rect.y + rect.h - radius)};
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    std::span<std::uint32_t> row = RowOf(canvas, y);
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      const engine::Vec2 center(x + 0.5f, y + 0.5f);
      const engine::Vec2 nearest(std::clamp(center.x, inner[0], inner[1]), std::clamp(center.y, inner[2], inner[3]));
      const float coverage = std::clamp(static_cast<float>(radius) - glm::distance(center, nearest) + 0.5f, 0.f, 1.f);
      if (coverage > 0) row[x] = Mix(row[x], color, coverage);
    }
  }
}

/// SDL_ttf's fonts are counted: each use holds it open.
class FontLibrary final {
 public:
  FontLibrary() {
    if (TTF_Init() != 0) ThrowSdlError("Fonts cannot be read");
  }
  FontLibrary(const FontLibrary&) = delete;
  ~FontLibrary() { TTF_Quit(); }
};

struct CloseFont {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

class MessageWindow final {
 public:
  MessageWindow(const std::string& text, const std::string& answer, const std::filesystem::path& dataFolder,
                const MessageColours& colours)
      : _font(TTF_OpenFont(FontFile(dataFolder).c_str(), kTextSize)),
        _background(PixelOf(colours.background)),
        _buttonColour(PixelOf(colours.button)),
        _hoveredButtonColour(Mix(_buttonColour, kWhite, kHoverLight)),
        _buttonEdgeColour(Mix(_buttonColour, PixelOf(colours.text), kEdgeShade)) {
    if (!_font) ThrowSdlError("The font cannot be read");
    TTF_SetFontHinting(_font.get(), TTF_HINTING_LIGHT);
    LayOut(text, answer, colours);
    // Made at its size, for a window cannot be centred again before it shows where there is no window manager.
    _window = Own(SDL_CreateWindow(kGameTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _size.x, _size.y,
                                   SDL_WINDOW_HIDDEN),
                  "The window cannot be opened");
    _canvas = NewSurface(_size);
    try {
      const Owned<SDL_Surface> icon = LoadSurface(IconFile(dataFolder));
      SDL_SetWindowIcon(_window.get(), icon.get());
      if (_isIconShown) {
        _icon = NewSurface(Vec2i(kIconSize));
        SDL_SoftStretchLinear(icon.get(), nullptr, _icon.get(), nullptr);
      }
    } catch (const std::runtime_error&) {
      // The words say it all without the picture.
    }
  }
  MessageWindow(const MessageWindow&) = delete;

  /// Sized to the text: as wide as its longest word, such as a folder's path, which would otherwise be broken, and as
  /// tall as its lines; but never wider than the screen, where a word that does not fit is broken after a '/'.
  void LayOut(const std::string& text, const std::string& answer, const MessageColours& colours) {
    const int mostWidth = MostTextWidth();
    int wrapWidth = std::min(kSize.x - TextMargins(), mostWidth);
    std::istringstream words(text);
    for (std::string word; words >> word;) wrapWidth = std::clamp(WidthOf(word + ' '), wrapWidth, mostWidth);
    // The space, or it would begin the next line.
    const auto measure = [this](std::string_view line) { return WidthOf(std::string(line) + ' '); };
    for (const std::string& line : BreakIntoLines(text, wrapWidth, measure)) {
      _lines.push_back(line.empty() ? nullptr : Rendered(line, PixelOf(colours.text)));
    }
    _buttonLabel = Rendered(answer, PixelOf(colours.label));
    const int textHeight = static_cast<int>(_lines.size()) * TTF_FontLineSkip(_font.get());
    _size = {wrapWidth + TextMargins(),
             std::max(kSize.y, kMargin + 4 + textHeight + kButtonGap + kButtonSize.y + kButtonLift + kMargin)};
    _button = {_size.x - kMargin - kButtonSize.x, _size.y - kMargin - kButtonLift - kButtonSize.y, kButtonSize.x,
               kButtonSize.y};
  }

  /// Whether the player chose the button, rather than closed the window or had the program asked to end.
  bool WaitUntilClosed() {
    Draw();
    SDL_ShowWindow(_window.get());
    Outcome outcome = Outcome::Open;
    const std::optional<int> connection = ConnectionOf(*_window);
    for (; outcome == Outcome::Open && !IsAskedToQuit(); WaitForTheDisplay(connection)) {
      for (SDL_Event event; outcome == Outcome::Open && SDL_PollEvent(&event);) outcome = Handle(event);
    }
    return outcome == Outcome::Chosen;
  }

 private:
  Owned<SDL_Surface> Rendered(const std::string& text, std::uint32_t color) const {
    const SDL_Color ink{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
                        255};
    return Own(TTF_RenderUTF8_Blended(_font.get(), text.c_str(), ink), "The text cannot be drawn");
  }

  int WidthOf(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(_font.get(), text.c_str(), &width, nullptr);
    return width;
  }

  /// What the text may take of the screen's width, with the icon beside it where that leaves it room enough.
  int MostTextWidth() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kMostTextWidth;
    const int room = screen.w - 2 * kScreenMargin;
    if (room - TextMargins() < kLeastTextWidth) _isIconShown = false;
    return std::clamp(room - TextMargins(), 1, kMostTextWidth);
  }

  int TextMargins() const { return _isIconShown ? 3 * kMargin + kIconSize : 2 * kMargin; }

  Outcome Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return Outcome::Closed;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE) return Outcome::Closed;
        return std::ranges::count(std::array{SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE}, event.key.keysym.sym) > 0
                   ? Outcome::Chosen
                   : Outcome::Open;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Outcome::Closed;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Draw();
        return Outcome::Open;
      case SDL_MOUSEMOTION: ShowButtonAs(IsOnButton(event.motion.x, event.motion.y), _isPressed); return Outcome::Open;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          ShowButtonAs(_isHovered, IsOnButton(event.button.x, event.button.y));
        return Outcome::Open;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return Outcome::Open;
        if (_isPressed && IsOnButton(event.button.x, event.button.y)) return Outcome::Chosen;
        ShowButtonAs(_isHovered, false);
        return Outcome::Open;
      default: return Outcome::Open;
    }
  }

  bool IsOnButton(int x, int y) const {
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &_button);
  }

  void ShowButtonAs(bool isHovered, bool isPressed) {
    if (isHovered == _isHovered && isPressed == _isPressed) return;
    _isHovered = isHovered;
    _isPressed = isPressed;
    Draw();
  }

  void Draw() {
    SDL_FillRect(_canvas.get(), nullptr, 0xFF000000 | _background);
    const int textTop = _icon ? kMargin + 4 : kMargin;
    if (_icon) {
      SDL_Rect place{kMargin, (_size.y - kIconSize) / 2, kIconSize, kIconSize};
      SDL_BlitSurface(_icon.get(), nullptr, _canvas.get(), &place);
    }
    const int textLeft = _icon ? 2 * kMargin + kIconSize : kMargin;
    for (std::size_t at = 0; at < _lines.size(); ++at) {
      SDL_Rect place{textLeft, textTop + static_cast<int>(at) * TTF_FontLineSkip(_font.get()), 0, 0};
      if (_lines[at]) SDL_BlitSurface(_lines[at].get(), nullptr, _canvas.get(), &place);
    }
    DrawButton();
    SDL_Surface* screen = SDL_GetWindowSurface(_window.get());
    if (!screen) return;
    SDL_BlitSurface(_canvas.get(), nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(_window.get());
  }

  void DrawButton() {
    const int sink = _isPressed ? kButtonDepth / 2 : 0;
    FillRoundedRect(*_canvas, _button, kCornerRadius, _buttonEdgeColour);
    const SDL_Rect face{_button.x, _button.y + sink, _button.w, _button.h - kButtonDepth};
    FillRoundedRect(*_canvas, face, kCornerRadius, _isHovered ? _hoveredButtonColour : _buttonColour);
    SDL_Rect label{face.x + (face.w - _buttonLabel->w) / 2, face.y + (face.h - _buttonLabel->h) / 2, 0, 0};
    SDL_BlitSurface(_buttonLabel.get(), nullptr, _canvas.get(), &label);
  }

  Owned<SDL_Window> _window;
  Owned<SDL_Surface> _canvas;
  FontLibrary _fonts;
  std::unique_ptr<TTF_Font, CloseFont> _font;
  std::vector<Owned<SDL_Surface>> _lines;  ///< empty for a blank one
  Owned<SDL_Surface> _buttonLabel;
  Owned<SDL_Surface> _icon;
  Vec2i _size = kSize;
  SDL_Rect _button{};
  std::uint32_t _background;
  std::uint32_t _buttonColour;
  std::uint32_t _hoveredButtonColour;
  std::uint32_t _buttonEdgeColour;
  bool _isIconShown = true;
  bool _isHovered = false;
  bool _isPressed = false;
};

}  // namespace

void ShowMessageWindow(const std::string& text, const std::filesystem::path& dataFolder,
                       const MessageColours& colours) {
  AskInMessageWindow(text, "OK", dataFolder, colours);
}

bool AskInMessageWindow(const std::string& text, const std::string& answer, const std::filesystem::path& dataFolder,
                        const MessageColours& colours) {
  ConfigureVideo();
  const Subsystem video(SDL_INIT_VIDEO);
  if (!video || !HasDisplay()) return true;
  try {
    return MessageWindow(text, answer, dataFolder, colours).WaitUntilClosed();
  } catch (const std::runtime_error&) {
    return true;  // the line on standard error has said it already
  }
}

}  // namespace platform
