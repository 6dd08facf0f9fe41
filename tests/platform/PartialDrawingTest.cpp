#include <SDL.h>
#include <SDL_image.h>

#include "engine/canvas/Image.h"
#include "engine/draw/DrawList.h"
#include "level/StoreKeys.h"
#include "platform/data/GameData.h"
#include "platform/pictures/Pixels.h"
#include "platform/render/PixelPainter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Viewport.h"
#include "support/Boards.h"
#include "support/Driver.h"
#include "support/FrameObserver.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/Popups.h"
#include "support/ScreenFile.h"
#include "support/TestHost.h"
#include "ui/screens/ScreenManager.h"

namespace platform {
namespace {

using namespace engine;
using namespace com::Vantrel::CONSTANTS::PLAYER_PREFS;
using com::Vantrel::ScreenID;
using com::Vantrel::ScreenManager;
using support::Player;

/// Small, and of other proportions than the canvas, so that there are margins above and below it.
constexpr Vec2i kWindowSize{203, 380};

/// A window without a display, drawn as where there is no graphics card. Every picture is sharp at once.
class Picture final {
 public:
  Picture() : _pixels(NewSurface(kWindowSize)), _renderer(NewPainter(), support::Data(), LoadBudget::Duration::max()) {}

  const Region& Draw(const DrawList& list) { return _renderer.Draw(list); }

  const Region& DrawWhole(const DrawList& list) {
    _renderer.Forget();
    return Draw(list);
  }

  /// The first pixel, from the top left, in which the two differ.
  std::optional<Vec2i> FirstDifference(const Picture& other) const {
    for (int y = 0; y < kWindowSize.y; ++y) {
      const auto mine = RowOf(*_pixels, y);
      const auto theirs = RowOf(*other._pixels, y);
      const auto [at, _] = std::ranges::mismatch(mine, theirs);
      if (at != mine.end()) return Vec2i(at - mine.begin(), y);
    }
    return std::nullopt;
  }

  void Save(const std::string& name) const { IMG_SavePNG(_pixels.get(), support::ScreenFile(name).c_str()); }

  std::size_t keptBytes() const { return _painter->keptBytes(); }
  std::size_t stretchCount() const { return _painter->stretchCount(); }

 private:
  std::unique_ptr<PixelPainter> NewPainter() {
    auto painter = std::make_unique<PixelPainter>(*_pixels);
    _painter = painter.get();
    return painter;
  }

  Owned<SDL_Surface> _pixels;
  const PixelPainter* _painter = nullptr;
  Renderer _renderer;
};

class PartialDrawing : public support::GameTest {
 protected:
  /// Draws every frame in parts and whole, and expects the same pixels.
  support::FrameObserver CompareEveryFrame(std::function<void()> alsoAfterEach) {
    return support::FrameObserver([this, alsoAfterEach] {
      alsoAfterEach();
      game().runtime().Draw(list);
      const Region& drawn = inParts.Draw(list);
      shareDrawn = static_cast<double>(drawn.Area()) / (kWindowSize.x * kWindowSize.y);
      whole.DrawWhole(list);
      ++frames;
      if (const std::optional<Vec2i> pixel = inParts.FirstDifference(whole); pixel && differences++ == 0) {
        inParts.Save("partial_drawing_in_parts");
        whole.Save("partial_drawing_whole");
        ADD_FAILURE() << "frame " << frames << " differs first at " << fmt::format("{}", *pixel);
      }
    });
  }

  DrawList list;
  Picture inParts;
  Picture whole;
  int frames = 0;
  int differences = 0;
  double shareDrawn = 0;
};

// The board is the last of its level, and the next level unlocks a box.
TEST_F(PartialDrawing, EveryFrameDrawnInPartsLooksAsIfItWereDrawnWhole) {
  const support::Board board{.rows = {"AA", "BB"}, .moves = 6};
  Launch({.saved = {{std::string(CURRENT_MAIN_LEVEL), 0},
                    {std::string(CURRENT_SUB_LEVEL), 1},
                    {std::string(CURRENT_LEVEL), 1}},
          .editContent = support::WithLevels({{board, board}})});
  bool sawResult = false;
  bool sawPopup = false;
  const support::FrameObserver observer = CompareEveryFrame([&] {
    sawResult |= ScreenManager::Instance()->GetCurrentScreenID() == ScreenID::ResultScreen;
    sawPopup |= support::IsPopupUp(support::PopupType::UnlockBoxPopup);
  });

  support::Driver::ReachBoard();  // the truck arrives
  Player hand;
  hand.Grab(0);
  hand.HoldOver(Player::SolutionCell(0));  // with its preview
  hand.Release();
  support::StepSeconds(1);
  EXPECT_LT(shareDrawn, 0.1) << "of the window, while only the five moves left pulse";

  support::Driver::WinBoard();  // the truck leaves
  support::Driver::ReachBoard();
  EXPECT_TRUE(sawResult && sawPopup);
  EXPECT_EQ(differences, 0) << "frames of " << frames;
}

class PartialDrawingOfAScene : public testing::Test, protected support::TestHost {
 protected:
  const Region& DrawBoth() {
    runtime.Draw(list);
    whole.DrawWhole(list);
    return inParts.Draw(list);
  }

  Runtime runtime{For(support::Data().font(), support::Data().sprites())};
  DrawList list;
  Picture inParts;
  Picture whole;
};

// A picture that creeps by a tenth of a pixel a frame, grows by far less, as one that eases into place does, and fades
// by less than a step of its tint.
TEST_F(PartialDrawingOfAScene, AChangeOfLessThanAPixelOrAStepOfColourDrawsNothing) {
  SceneRoot().AddChild("Backdrop").transform().SetSizeDelta(kScreenSize).object().Add<Image>(nullptr, Color{0, 0, 1});
  Transform& creeping = SceneRoot().AddChild("Box").transform().SetSizeDelta({300, 200});
  Image& picture = creeping.object().Add<Image>(support::Data().sprites().Find("boxes/t_down_a"), Color{1, 1, 1, 0.5f});
  DrawBoth();
  constexpr float kTenthOfAPixel = 0.1f * 1080 / kWindowSize.x;
  int drawn = 0;
  int still = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    creeping.SetAnchoredPosition({frame * kTenthOfAPixel, 0});
    creeping.SetSizeDelta(Vec2{300, 200} * (1 + frame * 1e-5f));
    picture.color.a = 0.5f + frame * 0.00002f;
    (DrawBoth().IsEmpty() ? still : drawn) += 1;
    ASSERT_EQ(inParts.FirstDifference(whole), std::nullopt) << "frame " << frame;
  }
  EXPECT_GE(still, 30) << "of 40 frames, a pixel's worth of creep being four of them";
  EXPECT_GE(drawn, 3);
}

// A picture that turns under opaque panels, one a sliced picture and one of a plain colour, is drawn again only where
// it shows, and under one that is half clear, all of it. Anything that changes over a panel is drawn there.
TEST_F(PartialDrawingOfAScene, ATurningPictureIsDrawnAgainOnlyWhereNoOpaquePanelOverItHidesIt) {
  const auto add = [](const char* name, Vec2 position, Vec2 size, const SpriteRef& sprite, Color color) -> Transform& {
    Transform& transform = SceneRoot().AddChild(name).transform().SetSizeDelta(size).SetAnchoredPosition(position);
    transform.object().Add<Image>(sprite, color);
    return transform;
  };
  // Well inside, clear of a panel's rounded edges.
  const auto insideOf = [](Vec2 position, Vec2 size) {
    const Vec2 centre = kScreenSize / 2.0f + position;
    return PixelRect::Rounded(Viewport(kWindowSize).ToWindow(Rect{centre - size / 4.0f, centre + size / 4.0f}));
  };
  const auto reaches = [](const Region& region, const PixelRect& rect) {
    return std::ranges::any_of(region.rects(), [&](const PixelRect& each) { return each.Overlaps(rect); });
  };
  const SpriteRef panel = support::Data().sprites().Find("ui/panel");
  add("Backdrop", Vec2(0), kScreenSize, nullptr, Color{0, 0, 1});
  Transform& rays = add("Rays", Vec2(0), Vec2(2000), support::Data().sprites().Find("ui/rays"), Color{1, 1, 1});
  add("Card", {0, 300}, {700, 500}, panel, Color{1, 1, 1});
  add("Sign", {0, -250}, {600, 400}, nullptr, Color{1, 0, 0});
  add("Veil", {0, -700}, {600, 400}, panel, Color{1, 1, 1, 0.5f});
  Transform& spark = add("Spark", {0, 300}, {60, 60}, nullptr, Color{1, 1, 0});
  DrawBoth();
  for (int frame = 1; frame <= 12; ++frame) {
    rays.SetLocalRotation(RotationZ(3.0f * frame));
    if (frame > 6) spark.SetAnchoredPosition({10.0f * frame, 300});
    const Region& drawn = DrawBoth();
    ASSERT_EQ(inParts.FirstDifference(whole), std::nullopt) << "frame " << frame;
    EXPECT_TRUE(reaches(drawn, insideOf({0, -700}, {600, 400}))) << "under the veil, frame " << frame;
    EXPECT_FALSE(reaches(drawn, insideOf({0, -250}, {600, 400}))) << "under the sign, frame " << frame;
    EXPECT_EQ(reaches(drawn, insideOf({0, 300}, {700, 500})), frame > 6) << "under the card, frame " << frame;
  }
}

// A large picture that eases in under an opaque panel is drawn in parts around the panel, each of which cuts it. A
// frame drawn whole stretches such a picture afresh, so drawn in parts it must not keep a copy at every size either.
TEST_F(PartialDrawingOfAScene, APictureThatGrowsInPartsKeepsNoMoreStretchedCopiesThanOneDrawnWhole) {
  SceneRoot().AddChild("Backdrop").transform().SetSizeDelta(kScreenSize).object().Add<Image>(nullptr, Color{0, 0, 1});
  Transform& card = SceneRoot().AddChild("Card").transform().SetSizeDelta({800, 800});
  card.object().Add<Image>(support::Data().sprites().Find("ui/panel"), Color{1, 1, 1});
  SceneRoot().AddChild("Sign").transform().SetSizeDelta({500, 500}).object().Add<Image>(nullptr, Color{1, 0, 0});
  DrawBoth();
  for (int frame = 1; frame <= 12; ++frame) {
    card.SetSizeDelta(Vec2(800 + 10 * frame));
    const Region& drawn = DrawBoth();
    ASSERT_GT(drawn.rects().size(), 1u) << "around the sign, frame " << frame;
    ASSERT_EQ(inParts.FirstDifference(whole), std::nullopt) << "frame " << frame;
  }
  EXPECT_LE(inParts.keptBytes(), whole.keptBytes());
}

// As on the result screen of a won level: the rays behind the card turn on every frame, and a sparkle over the card
// changes on every other one, so the card is cut by the sparkle's part on every other frame. Its stretched copy is made
// afresh and then once more to be kept, not once for each of them.
TEST_F(PartialDrawingOfAScene, ALargePictureDrawnInPartsEveryFewFramesIsStretchedOnce) {
  const SpriteRef panel = support::Data().sprites().Find("ui/panel");
  SceneRoot().AddChild("Backdrop").transform().SetSizeDelta(kScreenSize).object().Add<Image>(nullptr, Color{0, 0, 1});
  Transform& rays = SceneRoot().AddChild("Rays").transform().SetSizeDelta(Vec2(2000));
  rays.object().Add<Image>(support::Data().sprites().Find("ui/rays"), Color{1, 1, 1});
  SceneRoot().AddChild("Card").transform().SetSizeDelta({700, 500}).object().Add<Image>(panel, Color{1, 1, 1});
  Transform& spark = SceneRoot().AddChild("Spark").transform().SetSizeDelta({60, 60});
  spark.object().Add<Image>(nullptr, Color{1, 1, 0});
  DrawBoth();
  const std::size_t before = inParts.stretchCount();
  for (int frame = 1; frame <= 12; ++frame) {
    rays.SetLocalRotation(RotationZ(3.0f * frame));
    spark.SetAnchoredPosition({40.0f * (frame / 2), 0});
    DrawBoth();
    ASSERT_EQ(inParts.FirstDifference(whole), std::nullopt) << "frame " << frame;
  }
  EXPECT_LE(inParts.stretchCount() - before, 2u) << "in 6 frames that cut the card";
}

}  // namespace
}  // namespace platform
