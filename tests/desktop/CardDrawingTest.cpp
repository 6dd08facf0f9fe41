#include <optional>

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "desktop/VirtualDisplay.h"
#include "engine/draw/DrawList.h"
#include "platform/EventPump.h"
#include "platform/Window.h"
#include "platform/data/GameData.h"
#include "platform/pictures/Pixels.h"
#include "platform/render/PixelPainter.h"
#include "platform/render/Renderer.h"
#include "support/Driver.h"
#include "support/FrameObserver.h"
#include "support/GameTest.h"
#include "support/ScreenFile.h"

// Last, as their macros would change the names of others.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace desktop {
namespace {

using engine::Vec2i;
using platform::Owned;

/// The card smooths, places the edges of pictures between pixels and blends as OpenGL does, so single pixels differ
/// from the game's own drawing. So pictures are compared in squares of this side, averaged, which forgive an edge that
/// lies a pixel further on. In no square may a channel differ by more than the first share of its range, and in only
/// a few by more than the second: on a board as it should be, text ends in a square here and there.
constexpr int kSquare = 4;
constexpr double kMostDifference = 0.25;
constexpr double kNoticeableDifference = 0.1;
constexpr double kMostNoticeableShare = 0.02;

#ifdef SNUGLOAD_SANITIZE
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

/// Whether OpenGL draws on the display at all. Then the game's window draws through it when asked.
bool HasOpenGl() {
  SDL_Window* const probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  if (!probe) return false;
  SDL_Renderer* const renderer = SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED);
  SDL_RendererInfo info{};
  const bool isOpenGl =
      renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl");
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(probe);
  return isOpenGl;
}

/// Who draws for the current OpenGL context, as it names itself.
std::string_view OpenGlDrawer() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  return name ? name : "";
}

/// The game's window, as the display's server holds it. It is read through SDL's own connection, which is then sure
/// to have sent all that the window was drawn with.
class ShownPicture final {
 public:
  explicit ShownPicture(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11)
      throw std::runtime_error("The window is not on X");
    _display = info.info.x11.display;
    _window = info.info.x11.window;
  }

  /// As the server shows it: 0x00RRGGBB.
  Owned<SDL_Surface> Read() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(_display, _window, &attributes);
    if (attributes.map_state != IsViewable) throw std::runtime_error("The window is not on the screen");
    const Vec2i size(attributes.width, attributes.height);
    XImage* const image = XGetImage(_display, _window, 0, 0, size.x, size.y, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("The window cannot be read");
    Owned<SDL_Surface> pixels = platform::NewSurface(size);
    for (int y = 0; y < size.y; ++y) {
      std::span<std::uint32_t> row = platform::RowOf(*pixels, y);
      for (int x = 0; x < size.x; ++x) row[x] = 0xFF000000 | (XGetPixel(image, x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return pixels;
  }

  void Resize(Vec2i size) const {
    XResizeWindow(_display, _window, size.x, size.y);
    XSync(_display, False);
  }

  /// A window of another program's, over the left half of the game's. The server keeps nothing of what it covers,
  /// as many do not, so the game is asked to draw that again.
  Window Cover() const {
    XSetWindowAttributes keepNothing{.backing_store = NotUseful};
    XChangeWindowAttributes(_display, _window, CWBackingStore, &keepNothing);
    XWindowAttributes attributes{};
    XGetWindowAttributes(_display, _window, &attributes);
    const Window cover = XCreateSimpleWindow(_display, DefaultRootWindow(_display), attributes.x, attributes.y,
                                             attributes.width / 2, attributes.height, 0, 0, 0x00FF00FF);
    XMapRaised(_display, cover);
    XSync(_display, False);
    return cover;
  }

  void Uncover(Window cover) const {
    XDestroyWindow(_display, cover);
    XSync(_display, False);
  }

 private:
  Display* _display = nullptr;
  Window _window = 0;
};

struct Difference {
  double most = 0;             ///< of a channel in a square, as a share of its range
  double noticeableShare = 0;  ///< of the squares

  bool IsTolerable() const { return most <= kMostDifference && noticeableShare <= kMostNoticeableShare; }
};

Difference DifferenceOf(SDL_Surface& one, SDL_Surface& other) {
  const Vec2i size = platform::SizeOf(one);
  Difference difference;
  int squares = 0;
  int noticeable = 0;
  for (int top = 0; top + kSquare <= size.y; top += kSquare) {
    for (int left = 0; left + kSquare <= size.x; left += kSquare) {
      std::array<int, 3> sums{};
      for (int y = top; y < top + kSquare; ++y) {
        const std::span<const std::uint32_t> mine = platform::RowOf(one, y);
        const std::span<const std::uint32_t> theirs = platform::RowOf(other, y);
        for (int x = left; x < left + kSquare; ++x) {
          for (int channel = 0; channel < 3; ++channel) {
            const int shift = 8 * channel;
            sums[channel] +=
                static_cast<int>((mine[x] >> shift) & 0xFF) - static_cast<int>((theirs[x] >> shift) & 0xFF);
          }
        }
      }
      double most = 0;
      for (const int sum : sums) most = std::max(most, std::abs(sum) / (255.0 * kSquare * kSquare));
      difference.most = std::max(difference.most, most);
      ++squares;
      if (most > kNoticeableDifference) ++noticeable;
    }
  }
  difference.noticeableShare = static_cast<double>(noticeable) / squares;
  return difference;
}

class CardDrawing : public support::GameTest {
 protected:
  void SetUp() override {
    SKIP_UNLESS_A_DISPLAY_CAN_START();
    display.emplace();
    setenv("DISPLAY", display->Variable().substr(std::string_view("DISPLAY=").size()).c_str(), /*overwrite=*/1);
    unsetenv("SDL_VIDEODRIVER");
    setenv("SNUGLOAD_PAINTER", "card", /*overwrite=*/1);
    setenv("LP_NUM_THREADS", "0",
           /*overwrite=*/1);  // on a busy machine, a frame drawn on every core waits for them all
    // A drawer that compiles its code puts it where the address sanitizer may not look, on some machines; this one
    // only interprets.
    if (kIsSanitized) setenv("GALLIUM_DRIVER", "softpipe", /*overwrite=*/1);
    const platform::Subsystem video(SDL_INIT_VIDEO);
    if (!video || !HasOpenGl()) GTEST_SKIP() << "There is no OpenGL on the display.";
    window = std::make_unique<platform::Window>(support::Data());
    SDL_Window* const drawnOn = SDL_GL_GetCurrentWindow();
    ASSERT_NE(drawnOn, nullptr) << "the window was asked to draw through OpenGL";
    if (kIsSanitized && !OpenGlDrawer().starts_with("softpipe"))
      GTEST_SKIP() << "The display has no OpenGL that draws without compiled code, as the sanitizers need.";
    shown = std::make_unique<ShownPicture>(*drawnOn);
  }

  void TearDown() override {
    if (window) GameTest::TearDown();
    unsetenv("SNUGLOAD_PAINTER");
    unsetenv("LP_NUM_THREADS");
    unsetenv("GALLIUM_DRIVER");
    unsetenv("DISPLAY");  // the display ends with the test
  }

  /// Shows each frame in the window, and compares what the display shows with the game's own drawing of it.
  support::FrameObserver CompareEveryFrame() {
    return support::FrameObserver([this] {
      events->Pump();
      game().runtime().Draw(list);
      if (!window->Show(list) && !isToCompare) return;
      if (isCovered) return;  // what lies under another window is not kept
      isToCompare = false;
      const Owned<SDL_Surface> onScreen = shown->Read();
      const Owned<SDL_Surface> own = DrawnInPixels(platform::SizeOf(*onScreen));
      const Difference difference = DifferenceOf(*onScreen, *own);
      ++frames;
      if (!difference.IsTolerable() && failures++ == 0) {
        IMG_SavePNG(onScreen.get(), support::ScreenFile("card_drawing_on_card").c_str());
        IMG_SavePNG(own.get(), support::ScreenFile("card_drawing_in_pixels").c_str());
        ADD_FAILURE() << "frame " << frames << " differs by up to " << difference.most << " in "
                      << difference.noticeableShare << " of its squares";
      }
    });
  }

  Owned<SDL_Surface> DrawnInPixels(Vec2i size) const {
    Owned<SDL_Surface> pixels = platform::NewSurface(size);
    platform::Renderer renderer(std::make_unique<platform::PixelPainter>(*pixels), support::Data(),
                                platform::LoadBudget::Duration::max());
    renderer.Draw(list);
    return pixels;
  }

  /// That frames were compared since the last call: a stage that compares none shows nothing.
  void ExpectFramesCompared(std::string_view when) {
    EXPECT_GT(frames, framesBefore) << "no frame was compared " << when;
    framesBefore = frames;
  }

  /// Until the window has taken what the display did to it.
  void PumpUntil(const std::function<bool()>& condition, std::string_view what) {
    bool holds = condition();
    for (int tries = 0; tries < 200 && !holds; ++tries) {
      SDL_Delay(5);
      events->Pump();
      holds = condition();
    }
    ASSERT_TRUE(holds) << what;
  }

  std::optional<VirtualDisplay> display;  ///< made once it is known that one can start
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<ShownPicture> shown;
  std::unique_ptr<platform::EventPump> events;
  engine::DrawList list;
  bool isToCompare = true;  ///< though nothing was drawn
  bool isCovered = false;
  int frames = 0;
  int framesBefore = 0;
  int failures = 0;
};

TEST_F(CardDrawing, ThePlayLooksAsInTheGamesOwnDrawingAtAnySizeAndAfterACover) {
  Launch();
  events = std::make_unique<platform::EventPump>(*window, game().runtime());
  const support::FrameObserver observer = CompareEveryFrame();
  support::Driver::WinBoard();
  ExpectFramesCompared("in play");

  constexpr Vec2i kWide{420, 300};
  shown->Resize(kWide);
  PumpUntil([&] { return window->size() == kWide; }, "the resize");
  support::Driver::WinBoard();
  ExpectFramesCompared("at the wide size");

  const Window cover = shown->Cover();
  isCovered = true;
  support::Step(10);
  shown->Uncover(cover);
  isCovered = false;
  PumpUntil([&] { return window->Show(list); }, "the window exposed, to draw again");
  isToCompare = true;
  support::Driver::WinBoard();
  support::Driver::ReachBoard();
  ExpectFramesCompared("after the cover");

  EXPECT_EQ(failures, 0) << "frames of " << frames;
}

}  // namespace
}  // namespace desktop
