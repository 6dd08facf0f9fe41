/*
 * Checks small interface components one at a time: timer text, press and delay behaviour of canvas
 * groups, copied transforms, the safe area and two geometry helpers. Most tests spawn an object,
 * add the component and read the result after stepping frames or simulating a press. The safe area
 * test builds its own runtime, and the geometry tests need none.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "support/EngineTest.h"
#include "ui/widgets/CanvasGroupPressController.h"
#include "ui/widgets/DelayedCanvasInteractable.h"
#include "ui/widgets/Geometry.h"
#include "ui/widgets/RectTransformConstraint.h"
#include "ui/widgets/ScaleToSafeArea.h"
#include "ui/widgets/TimerDisplay.h"

namespace com::Vantrel {
namespace {

using support::StepSeconds;
using WidgetsTest = support::EngineTest;

constexpr Vec2 kCenter = engine::kScreenSize / 2.0f;

TEST_F(WidgetsTest, ATimerShowsTheComponentsOfItsTime) {
  auto& timer = Spawn().Add<TimerDisplay>();
  auto& label = timer.object().Add<engine::Text>("", engine::Text::Style());
  timer.references().timerText = label;

  struct Case {
    float seconds;
    TimerDisplay::Config config;
    std::string text;
  };
  // Seconds are cut, not rounded, so 59.6 gives 59. Without hours, 3600 shows just its minutes and
  // seconds, 00:00; with them, the hour part still appears only from one hour on. 3725 is 1 h, 2
  // min and 5 s, and a backslash in a format makes the next letter literal.
  for (const Case& each :
       {Case{59.6f, {}, "00:59"}, Case{3600, {}, "00:00"}, Case{3599, {.showHours = true}, "59:59"},
        Case{3725, {.showHours = true}, "01:02:05"}, Case{3725, {.format = R"(mm\mss\s)"}, "02m05s"}}) {
    timer.config() = each.config;
    timer.SetTime(each.seconds);
    EXPECT_EQ(label.text(), each.text);
  }
}

TEST_F(WidgetsTest, AnElementIsHiddenWhileItIsHeld) {
  SceneObject& element = Spawn();
  element.transform().SetSizeDelta(Vec2(200));
  element.Add<engine::Image>().takesPointer = true;
  const auto& group = element.Add<engine::CanvasGroup>();
  auto& controller = element.Add<CanvasGroupPressController>();

  support::Press(kCenter);
  EXPECT_EQ(group.alpha, 0);
  support::Release(kCenter);
  EXPECT_EQ(group.alpha, 1);

  controller.SetSmoothing(true);
  controller.SetSmoothingSpeed(30);
  controller.Toggle();
  support::Step(2);
  // Speed 30 at 60 frames a second closes half the remaining distance each frame: 1, 0.5, 0.25.
  EXPECT_NEAR(group.alpha, 0.25f, 0.001f);
}

TEST_F(WidgetsTest, APressControllerWithoutAGroupSwitchesItselfOff) {
  EXPECT_FALSE(Spawn().Add<CanvasGroupPressController>().enabled());
}

TEST_F(WidgetsTest, ADelayedGroupWaitsAnewEachTimeItIsShown) {
  SceneObject& element = Spawn();
  const auto& group = element.Add<engine::CanvasGroup>();
  element.Add<DelayedCanvasInteractable>(1);

  StepSeconds(0.9f);
  // Hiding the element at 0.9 s discards the time waited. After another 0.9 s the group is still
  // locked, though 1.8 s have passed in all, and it opens 1 s after it was shown again.
  element.SetActive(false);
  element.SetActive(true);
  StepSeconds(0.9f);
  EXPECT_FALSE(group.interactable);
  StepSeconds(0.2f);
  EXPECT_TRUE(group.interactable);
}

TEST_F(WidgetsTest, AConstraintCopiesWhatItIsAskedToAndOutlivesItsSource) {
  Transform& source = Spawn().transform().SetAnchoredPosition({30, 40}).SetSizeDelta({50, 60}).SetAngle(45);
  auto& copy = Spawn().Add<RectTransformConstraint>(source);
  copy.config().matchRotation = false;
  support::Step();
  // The copy must keep its last values in the frames after its source is gone.
  source.object().Destroy();
  support::Step(2);

  EXPECT_EQ(copy.transform().anchoredPosition(), Vec2(30, 40));
  EXPECT_EQ(copy.transform().sizeDelta(), Vec2(50, 60));
  // The source is turned by 45, but rotation was excluded before the first step.
  EXPECT_EQ(copy.transform().angle(), 0);
}

TEST(SafeAreaTest, ARectangleKeepsClearOfANotch) {
  support::TestHost parts;
  const support::EvenFont font;
  const engine::SpriteLibrary sprites;
  engine::Host host = parts.For(font, sprites);
  // Set before the runtime is created from this host. The two pairs are opposite corners, as the
  // expectations below show, not a position and a size.
  host.info.safeArea = {{0, 120}, {1080, 1680}};
  const engine::Runtime runtime(host);

  const Transform& fitted = engine::SceneRoot().AddChild("Safe").Add<ScaleToSafeArea>().transform();

  EXPECT_EQ(fitted.WorldCorners()[0], Vec2(0, 120));
  EXPECT_EQ(fitted.WorldCorners()[2], Vec2(1080, 1680));
}

TEST(GeometryTest, MirrorsAPointInAPlane) {
  using Vector3Extensions::MirrorPoint;
  EXPECT_EQ(MirrorPoint({2, 3, 0}, {0, 0, 0}, {1, 0, 0}), Vec3(-2, 3, 0));
  // The plane is y = 5 and the point lies 2 below it, so it lands at 7. The normal's length and
  // direction make no difference.
  EXPECT_EQ(MirrorPoint({2, 3, 4}, {0, 5, 0}, {0, -8, 0}), Vec3(2, 7, 4));
  // A zero normal defines no plane, and the point comes back unchanged.
  EXPECT_EQ(MirrorPoint({2, 3, 4}, {1, 1, 1}, {0, 0, 0}), Vec3(2, 3, 4));
}

TEST(GeometryTest, PointsAroundACircleComeNearestFirst) {
  using Vector2Extensions::GeneratePointsAroundCircle;
  std::vector<Vec2> points = GeneratePointsAroundCircle({10, 10}, 5, 90, {0, 13});
  // Rounding removes the small trigonometric errors, so the points can be compared exactly.
  for (Vec2& point : points) point = glm::round(point);

  // The squared distances from (0, 13) are 34, 104, 164 and 234.
  EXPECT_THAT(points, testing::ElementsAre(Vec2(5, 10), Vec2(10, 15), Vec2(10, 5), Vec2(15, 10)));
  // A step of zero, below zero or beyond a full turn yields no points.
  for (const float step : {0, -90, 400}) EXPECT_TRUE(GeneratePointsAroundCircle({0, 0}, 5, step, {0, 0}).empty());
}

}  // namespace
}  // namespace com::Vantrel
