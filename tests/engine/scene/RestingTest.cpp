/*
 * Checks that frames may be rested, that is skipped while nothing moves, without changing what the
 * player sees. The first test uses a Fader that answers IsMoving in three ways and looks at the
 * rested frames and the failures that follow. The second runs the same delayed plan with and
 * without rest through FramesUntilRed and compares the frame counts. Resting is in force while an
 * object of that type lives, which is why it is held in an optional.
 */
#include "engine/canvas/Image.h"
#include "engine/system/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::Resting;
using support::Step;
using support::StepSeconds;
using testing::Contains;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1};

/// Fades its image out over a second by adding up the frames' time, and answers whether it moves as told.
class Fader final : public Component {
 public:
  enum class Answer { Forgotten, Truthful, AlwaysStill };

  explicit Fader(Answer answer) : _answer(answer) {}

 private:
  void OnUpdate() override {
    Image& image = *object().Find<Image>();
    // Each update takes off only its own frame's time, so a skipped frame is time lost to the
    // fade. The clamp makes the end exactly 0, which is what lets the truthful answer turn to
    // still.
    if (image.color.a > 0) image.color.a = std::max(0.0f, image.color.a - Time::Delta());
  }
  bool IsMoving() const override {
    switch (_answer) {
      case Answer::Forgotten: return Component::IsMoving();
      case Answer::Truthful: return object().Find<Image>()->color.a > 0;
      case Answer::AlwaysStill: return false;
    }
    return true;
  }

  Answer _answer;
};

class RestingTest : public support::EngineTest {
 protected:
  static Image& AddImage() {
    SceneObject& object = Spawn();
    object.transform().SetSizeDelta(Vec2(100));
    return object.Add<Image>(nullptr, Color{1, 1, 1, 1});
  }

  /// The frames until the image turns red, with every frame stepped or resting.
  static int FramesUntilRed(const std::function<void(Image&)>& plan, bool rests) {
    Image& image = AddImage();
    plan(image);
    std::optional<Resting> resting;
    if (rests) resting.emplace();
    int frames = 0;
    // The limit ends the loop when a plan does not turn the image red.
    for (; image.color != kRed && frames < 200; ++frames) Step();
    if (rests) {
      // Without a rested frame the comparison of the two counts would prove nothing.
      EXPECT_GT(Resting::restedFrames(), 0);
    }
    image.object().Destroy();
    Step();
    return frames;
  }
};

// A forgotten answer costs the rest, never the count; a false one is counted, whether the game rests or not.
TEST_F(RestingTest, AComponentThatCountsTimeIsSteppedUntilItSaysItIsStill) {
  using enum Fader::Answer;
  struct Case {
    const char* name;
    Fader::Answer answer;
    bool rests;
    bool restsOnceFaded;
    int failures;
  };
  for (const auto& [name, answer, rests, restsOnceFaded, failures] : {
           Case{"forgotten", Forgotten, true, false, 0},
           Case{"truthful", Truthful, true, true, 0},
           Case{"always still, stepping", AlwaysStill, false, false, 1},
           Case{"always still, resting", AlwaysStill, true, true, 2},
       }) {
    SCOPED_TRACE(name);
    Image& image = AddImage();
    image.object().Add<Fader>(answer);
    std::optional<Resting> resting;
    if (rests) resting.emplace();
    // Half of the one-second fade, so alpha is near 0.5 and no frame may have been rested; the
    // further second below leaves half a second of stillness to rest in.
    StepSeconds(0.5f);
    if (answer != AlwaysStill) {
      EXPECT_EQ(Resting::restedFrames(), 0);
      EXPECT_NEAR(image.color.a, 0.5f, 0.01f);
      StepSeconds(1);
      EXPECT_EQ(image.color.a, 0);
    }
    EXPECT_EQ(Resting::restedFrames() > 0, restsOnceFaded);
    // The runtime's count runs on through the cases, so earlier failures are taken off: the last
    // case sees 3 - 1 = 2.
    EXPECT_EQ(runtime.failureCount() - expectedFailures, failures);
    expectedFailures += failures;
    image.object().Destroy();
    Step();
  }
  EXPECT_THAT(log.errors, Contains(HasSubstr("read the clock while it said it was not moving")));
  EXPECT_THAT(log.errors, Contains(HasSubstr("changed while nothing was due")));
}

// What is due ends the rest in time, in the same frame as when every frame is stepped.
TEST_F(RestingTest, WhatIsDueComesInTheSameFrameAsWithoutRest) {
  const std::vector<std::pair<std::string, std::function<void(Image&)>>> plans{
      {"a delayed call", [](Image& image) { image.CallAfter(1.3f, [&image] { image.color = kRed; }); }},
      {"a routine",
       [](Image& image) {
         // The image is passed as a parameter because a coroutine keeps its parameters, while
         // captures would die with this temporary lambda at the first wait.
         image.StartRoutine([](Image& target) -> Routine {
           co_await Wait(0.7f);
           co_await Wait(0.6f);
           target.color = kRed;
         }(image));
       }},
      {"a tween after its delay",
       [](Image& image) {
         Tweens::Value(image, 0, 1, 0.2f, [&image](float t) {
           image.color = t < 1 ? Color{1, 1, t, 1} : kRed;
         }).SetDelay(1.1f);
       }},
      {"a delayed call of the tweens",
       [](Image& image) { Tweens::DelayedCall(image, 1.3f, [&image] { image.color = kRed; }); }},
  };
  for (const auto& [name, plan] : plans) {
    SCOPED_TRACE(name);
    const int stepped = FramesUntilRed(plan, false);
    // Each plan takes 1.3 seconds, about 78 frames at sixty a second, so one that ignores a delay
    // is caught here.
    EXPECT_GT(stepped, 70);
    EXPECT_EQ(FramesUntilRed(plan, true), stepped);
  }
}

}  // namespace
}  // namespace engine
