/*
 * Checks how presses, moves, releases and typing go through the input router to listeners, and
 * which object a point hits. Many tests put a Recorder on a target, play a gesture and compare the
 * calls it heard as one string. The support helpers have delivered their event by the time they
 * return, while a move given straight to the router waits and can merge with a later one.
 */
#include "CanvasTest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextField.h"
#include "engine/canvas/Toggle.h"
#include "engine/draw/Sprite.h"
#include "engine/input/InputRouter.h"

namespace engine {
namespace {

using support::Click;
using support::MoveTo;
using support::Press;
using support::Release;
using support::Step;

// The first two lie in kSquare, at its centre and 50 to the right of it, so that a move between
// them stays on the target. The third is off it.
constexpr Vec2 kInside{200, 200};
constexpr Vec2 kAlsoInside{250, 200};
constexpr Vec2 kOutside{900, 900};

struct Recorder final : Component, PressListener, DragListener {
  void OnPointerDown(const Pointer& pointer) override { Note("down", pointer); }
  void OnPointerUp(const Pointer& pointer) override { Note("up", pointer); }
  void OnClick(const Pointer& pointer) override { Note("click", pointer); }
  void OnBeginDrag(const Pointer& pointer) override { Note("begin", pointer); }
  void OnDrag(const Pointer& pointer) override { Note("drag", pointer); }
  void OnEndDrag(const Pointer& pointer) override { Note("end", pointer); }

  void Note(std::string_view call, const Pointer& pointer) {
    // Each call leaves its word, the pointer's number and a space, such as "down0 ", so order,
    // number and repetition are all checked by one comparison.
    calls += fmt::format("{}{} ", call, pointer.id);
    last = pointer;
    // The hook runs after the call is noted, so a hook that throws or switches the object off
    // still leaves its trace.
    if (afterCall) afterCall();
  }

  std::string TakeCalls() { return std::exchange(calls, ""); }

  std::string calls;
  // It does not keep the record alive: it turns false once the pointer is let go, which a test
  // relies on.
  Handle<const Pointer> last;
  std::function<void()> afterCall;
};

class InputTest : public CanvasTest {
 protected:
  static SceneObject& AddTarget(SceneObject& parent = SceneRoot()) {
    SceneObject& object = AddArea(kSquare, parent);
    object.Add<Image>().takesPointer = true;
    return object;
  }

  InputRouter& input = runtime.input();
};

TEST_F(InputTest, TheNearestListenerAboveTheHitHearsTheWholeGesture) {
  auto& further = Spawn().Add<Recorder>();
  auto& recorder = further.object().AddChild("Holder").Add<Recorder>();
  AddTarget(recorder.object());

  Click(kInside);
  EXPECT_EQ(recorder.TakeCalls(), "down0 up0 click0 ");
  Press(kInside);
  MoveTo(kAlsoInside);
  Release(kOutside);
  // The release is at a new place, so it brings a second drag before the up. After a drag there is
  // no click.
  EXPECT_EQ(recorder.TakeCalls(), "down0 begin0 drag0 drag0 up0 end0 ");
  EXPECT_EQ(further.calls, "");
}

TEST_F(InputTest, AFramesMovesBecomeOneAndTheRecordLivesWhileItIsHeld) {
  auto& recorder = AddTarget().Add<Recorder>();
  Press(kInside);
  input.Move(0, kOutside);
  MoveTo(kAlsoInside);
  Step();
  // The move to kOutside is overtaken within the same frame and leaves no trace: there is one
  // drag, with a delta of 50. The extra step without a move adds no call.
  EXPECT_EQ(recorder.calls, "down0 begin0 drag0 ");
  EXPECT_EQ(recorder.last->delta, kAlsoInside - kInside);
  EXPECT_EQ(recorder.last->pressPosition, kInside);

  Release(kAlsoInside);
  EXPECT_FALSE(recorder.last);
}

TEST_F(InputTest, PointersAreIndependentAndTheOldestIsPrimary) {
  auto& recorder = AddTarget().Add<Recorder>();
  Press(kInside, 2);
  Press(kInside, 1);
  MoveTo(kOutside, 1);
  // Pointer 2 was pressed first, so it stays primary although pointer 1 moved later.
  EXPECT_EQ(PrimaryPointerPosition(), kInside);
  Release(kInside, 2);
  Release(kInside, 5);
  Press(kAlsoInside, 1);  // its release never came
  // Pointer 5 was never pressed and its release is ignored. The second press of pointer 1 first
  // ends the old gesture, with an up and an end but no click, and then starts anew.
  EXPECT_EQ(recorder.calls, "down2 down1 begin1 drag1 up2 click2 up1 end1 down1 ");
  EXPECT_EQ(PrimaryPointerPosition(), kAlsoInside);
}

TEST_F(InputTest, EachPressSeesWhatTheOneBeforeItDid) {
  auto& below = AddTarget().Add<Recorder>();
  auto& above = AddTarget().Add<Recorder>();
  // The first press hides its own target, so the second one must be tested against the scene as it
  // is by then and land on the one below.
  above.afterCall = [&] { above.object().SetActive(false); };
  input.Press(0, kInside);
  Press(kInside, 1);
  Release(kInside, 0);
  EXPECT_EQ(above.calls, "down0 ");
  EXPECT_EQ(below.calls, "down1 ");
}

TEST_F(InputTest, AListenerMayFailOrBeDestroyedInMidGesture) {
  auto& failing = AddTarget().Add<Recorder>();
  auto& other = failing.object().Add<Recorder>();
  failing.afterCall = [] { throw std::runtime_error("broken"); };
  // The thrown error is counted as an expected failure, and the second listener on the same object
  // must still hear the press.
  expectedFailures = 1;
  Press(kInside);
  EXPECT_EQ(other.calls, "down0 ");

  failing.object().Destroy();
  Step();
  // The listener is destroyed while its pointer is still held, so this release has nobody to tell.
  Release(kOutside);
}

TEST_F(InputTest, LosingFocusLetsGoWithoutAClick) {
  auto& recorder = AddTarget().Add<Recorder>();
  Press(kInside);
  MoveTo(kAlsoInside);
  input.ReleaseAll();
  // The router has already let go of this pointer, so the real release adds nothing.
  Release(kInside);
  EXPECT_EQ(recorder.calls, "down0 begin0 drag0 up0 end0 ");
}

TEST_F(InputTest, APauseDropsTheScenesPointersAndLeavesOnlyTheOverlay) {
  auto& scene = AddTarget().Add<Recorder>();
  Press(kInside);
  runtime.SetPaused(PauseReason::Video, true);
  Release(kInside);
  Click(kInside);
  auto& overlay = AddTarget(OverlayRoot()).Add<Recorder>();
  Click(kInside);
  // The pause itself brings the up, without a click. The release and the click that follow do not
  // reach the scene.
  EXPECT_EQ(scene.calls, "down0 up0 ");
  EXPECT_EQ(overlay.calls, "down0 up0 click0 ");
}

TEST_F(InputTest, APressLandsOnWhatIsDrawnLastAndAdmitsIt) {
  SceneObject& below = AddTarget();
  SceneObject& holder = AddArea({{0, 0}, {220, 220}});
  SceneObject& above = AddTarget(holder);
  AddArea(kSquare).Add<Image>();
  auto& group = holder.Add<CanvasGroup>();
  group.alpha = 0;
  above.transform().SetLocalScale({1, 1, 0});
  // The point is outside the holder, which ends at 220, but without a mask that does not matter,
  // nor do an alpha of 0 and a flat z scale. The picture drawn last does not take the pointer.
  EXPECT_EQ(input.HitTest(kAlsoInside), &above);

  holder.Add<RectMask>();
  // The mask cuts the holder's children off at 220, so the point at 250 falls to the one below.
  EXPECT_EQ(input.HitTest(kAlsoInside), &below);
  group.blocksPointer = false;
  EXPECT_EQ(input.HitTest(kInside), &below);
  group.blocksPointer = true;
  EXPECT_EQ(input.HitTest(kInside), &above);
  // A canvas of order 1 lifts it over the other, which was drawn later until now.
  below.Add<Canvas>(1);
  EXPECT_EQ(input.HitTest(kInside), &below);

  below.transform().SetSizeDelta(Vec2(5000));
  // The area now reaches far past the screen's edge, yet a point outside the screen hits nothing.
  EXPECT_EQ(input.HitTest({-10, 200}), nullptr) << "the window's margin";
}

TEST_F(InputTest, APressFallsThroughTheClearPartOfAPicture) {
  SceneObject& below = AddTarget();
  auto& image = AddTarget().Get<Image>();
  // Opacity rises from 0 to 1 across the picture. At kInside it is 0.5, less than the threshold of
  // 0.6, and at kAlsoInside it is 150 / 200 = 0.75.
  image.sprite = std::make_shared<const Sprite>("ramp", Vec2(10), Vec4(0), [](Vec2 point) { return point.x; });
  image.alphaHitThreshold = 0.6f;
  EXPECT_EQ(input.HitTest(kInside), &below);
  EXPECT_EQ(input.HitTest(kAlsoInside), &image.object());
}

TEST_F(InputTest, AButtonRespondsOnlyWhileItAndItsGroupsAreInteractable) {
  auto& group = Spawn().Add<CanvasGroup>();
  auto& button = AddArea(kSquare, group.object()).Add<Button>();
  int clicks = 0;
  button.onClick().Subscribe(button, [&] { ++clicks; });
  // One flag is off at a time, so each must be enough to stop the click by itself.
  for (bool* flag : {&button.interactable, &group.interactable}) {
    *flag = false;
    Click(kInside);
    *flag = true;
  }
  EXPECT_EQ(clicks, 0);
  Click(kInside);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AToggleSwitchesItsLookAndTellsOnlyOfChanges) {
  SceneObject& on = Spawn();
  SceneObject& off = Spawn();
  auto& toggle = AddArea(kSquare).Add<Toggle>(on, off);
  std::vector<bool> heard;
  toggle.onValueChanged().Subscribe(toggle, [&](bool value) { heard.push_back(value); });
  EXPECT_FALSE(off.IsActive());

  // The toggle starts switched on, so this changes nothing and must not be heard. Only the click
  // is.
  toggle.SetOn(true);
  Click(kInside);
  EXPECT_EQ(heard, std::vector{false});
  EXPECT_TRUE(off.IsActive() && !on.IsActive());
}

TEST_F(InputTest, TypingReachesAFieldOnceItWasPressed) {
  auto& display = Spawn().Add<Text>("", Text::Style());
  auto& field = AddArea(kSquare).Add<TextField>(display);
  input.Type("lost");
  Click(kInside);
  input.Type("12é");
  // It must take away the whole last character, although "é" is two bytes in UTF-8. What was typed
  // before the press had no field to go to and is lost.
  input.Backspace();
  input.Type("3");
  Step();
  EXPECT_EQ(field.text(), "123");
  EXPECT_EQ(display.text(), "123");
}

}  // namespace
}  // namespace engine
