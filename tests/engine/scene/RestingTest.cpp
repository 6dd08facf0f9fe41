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

/// Fades its image out over a second by adding up the frames' time, and says so only when told to.
class Fader final : public Component {
 public:
  explicit Fader(bool saysWhenDue) : _saysWhenDue(saysWhenDue) {}

 private:
  void OnUpdate() override {
    Image& image = *object().Find<Image>();
    image.color.a = std::max(0.0f, image.color.a - Time::Delta());
  }
  double NextChange() const override {
    return _saysWhenDue && object().Find<Image>()->color.a > 0 ? Time::Now() : Time::kNever;
  }

  bool _saysWhenDue;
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
    for (; image.color != Color{1, 0, 0, 1} && frames < 200; ++frames) Step();
    if (rests) {
      EXPECT_GT(Resting::restedFrames(), 0);
    }
    image.object().Destroy();
    Step();
    return frames;
  }
};

TEST_F(RestingTest, ATimeCounterThatDoesNotSayWhenItIsDueIsCaughtAsTheRestBegins) {
  const Image& image = AddImage();
  image.object().Add<Fader>(false);
  const Resting resting;
  Step(10);
  expectedFailures = 1;
  EXPECT_THAT(log.errors, Contains(HasSubstr("changed while nothing was due")));
  EXPECT_GT(Resting::restedFrames(), 0);
}

TEST_F(RestingTest, OneThatSaysSoIsSteppedEveryFrameUntilItIsDone) {
  const Image& image = AddImage();
  image.object().Add<Fader>(true);
  const Resting resting;
  StepSeconds(0.5f);
  EXPECT_EQ(Resting::restedFrames(), 0);
  EXPECT_NEAR(image.color.a, 0.5f, 0.01f);
  StepSeconds(1);
  EXPECT_EQ(image.color.a, 0);
  EXPECT_GT(Resting::restedFrames(), 0);
}

// What is due ends the rest in time, in the same frame as when every frame is stepped.
TEST_F(RestingTest, WhatIsDueComesInTheSameFrameAsWithoutRest) {
  const std::vector<std::pair<std::string, std::function<void(Image&)>>> plans{
      {"a delayed call", [](Image& image) { image.CallAfter(1.3f, [&image] {
                                              image.color = Color{1, 0, 0, 1};
                                            }); }},
      {"a routine",
       [](Image& image) {
         image.StartRoutine([](Image& target) -> Routine {
           co_await Wait(0.7f);
           co_await Wait(0.6f);
           target.color = Color{1, 0, 0, 1};
         }(image));
       }},
  };
  for (const auto& [name, plan] : plans) {
    SCOPED_TRACE(name);
    const int stepped = FramesUntilRed(plan, false);
    EXPECT_GT(stepped, 70);
    EXPECT_EQ(FramesUntilRed(plan, true), stepped);
  }
}

}  // namespace
}  // namespace engine
