/*
 * Puts visual components on scene objects, steps simulated frames and reads their effect from the
 * image's colour, its material or the transform. Most tests share the fixture's green picture on a
 * canvas; the flying images are spawned on their own. Components that remove themselves are held
 * by a Handle, which turns false once they are gone.
 */
#include <set>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/system/Time.h"
#include "support/EngineTest.h"
#include "ui/visuals/AnimatedImage.h"
#include "ui/visuals/DebrisBrush.h"
#include "ui/visuals/DebrisPiece.h"
#include "ui/visuals/FlipbookController.h"
#include "ui/visuals/ImageColorOscillator.h"
#include "ui/visuals/Rotate.h"
#include "ui/visuals/ScrollTexture.h"

namespace com::Vantrel {
namespace {

using support::Step;
using support::StepSeconds;

constexpr Vec2 kCenter = engine::kScreenSize / 2.0f;
// A change is noticed up to one frame late; the extra tenth absorbs rounding.
constexpr float kOneFrame = support::kFrameSeconds * 1.1f;
constexpr Color kGreen{0, 1, 0, 1};

class VisualsTest : public support::EngineTest {
 protected:
  // The lookup needs an existing entry, so a flipbook must have written its time before this is
  // called.
  float FlipbookTime() { return image.material.floats.at("_FlipbookTime"); }
  /// The number of the picture shown, at eight a second.
  int Picture() { return static_cast<int>(std::floor(FlipbookTime() * 8)); }

  // The order of these members matters: the subject is made from the canvas and the image from the
  // subject.
  engine::Canvas& canvas = Spawn().Add<engine::Canvas>();
  SceneObject& subject = canvas.object().AddChild("Picture");
  engine::Image& image = subject.Add<engine::Image>(nullptr, kGreen);
};

TEST_F(VisualsTest, AFlyingImageLandsReportsAndRemovesItselfLater) {
  const auto sprite = std::make_shared<const engine::Sprite>(engine::Sprite{"box", {80, 120}});
  // A flight takes half a second, or a full one with shaking.
  for (const auto& [shakes, seconds] : {std::pair(false, 0.5), std::pair(true, 1.0)}) {
    const Handle<AnimatedImage> flyer = Spawn().Add<AnimatedImage>();
    auto& picture = flyer->object().AddChild("Visuals").Add<engine::Image>();
    flyer->references().animVisuals = picture;
    const double start = engine::Time::Now();
    bool hasLanded = false;

    flyer->SetData(
        {200, -100}, sprite, [&] { hasLanded = true; }, shakes);
    EXPECT_EQ(picture.transform().sizeDelta(), sprite->size);
    ASSERT_TRUE(support::StepUntil([&] { return hasLanded; }));
    EXPECT_NEAR(engine::Time::Now() - start, seconds, kOneFrame);
    EXPECT_EQ(flyer->transform().anchoredPosition(), Vec2(200, -100));
    // Landing hides the picture at once, while the flyer itself lives on for two more seconds.
    EXPECT_FALSE(picture.object().IsActive());

    ASSERT_TRUE(support::StepUntil([&] { return !flyer; }));
    // Two waits have ended by now, each up to a frame late, hence the doubled tolerance.
    EXPECT_NEAR(engine::Time::Now() - start, seconds + 2, 2 * kOneFrame);
  }
}

TEST_F(VisualsTest, AnOscillatorSwingsBetweenItsColoursUntilItIsReset) {
  auto& oscillator = subject.Add<ImageColorOscillator>();
  // Blue is 0 in green and 1 in white, so it measures the swing. Quarter-second steps give 0.5, 1,
  // 0.5 and 0: there and back in one second.
  for (const float whiteness : {0.5f, 1.0f, 0.5f, 0.0f}) {
    StepSeconds(0.25f);
    EXPECT_NEAR(image.color.b, whiteness, 0.07f);
  }

  oscillator.ResetColor();
  // Several frames pass to show that the reset also stopped the swing, which would otherwise tint
  // the image again.
  Step(5);
  EXPECT_EQ(image.color, kGreen);

  oscillator.ToggleOscillation();
  EXPECT_TRUE(oscillator.isOscillating());
  oscillator.SetEnabled(false);
  EXPECT_FALSE(oscillator.isOscillating());
}

TEST_F(VisualsTest, ALoopingFlipbookWrapsAroundAndResumesWhereItPaused) {
  auto& flipbook = subject.Add<FlipbookController>();
  flipbook.SetShaderProperties(4, 2, 8, 8, {1, 1});
  StepSeconds(1.25f);
  flipbook.Pause();
  StepSeconds(0.4f);
  flipbook.Play();
  StepSeconds(0.3f);
  // Played time is 1.25 + 0.3 = 1.55 s, and 1.55 * 8 = 12.4, so picture 12, less 8, is 4. Had the
  // 0.4 s pause counted, it would be picture 7.
  EXPECT_EQ(Picture(), 4) << "a second and a half in, at eight a second, less the loop's eight";

  flipbook.Stop();
  Step(5);
  EXPECT_EQ(FlipbookTime(), 0);
}

// Between its pictures nothing changes, so the game rests, and each picture comes in the same frame as without rest.
TEST_F(VisualsTest, AFlipbookWakesTheGameOnlyForItsNextPicture) {
  subject.Add<FlipbookController>().SetShaderProperties(4, 2, 8, 8, {1, 1});
  Step();
  const auto watch = [&](bool rests) {
    // Lives until the lambda returns, so resting is confined to the run that asks for it.
    std::optional<support::Resting> resting;
    if (rests) resting.emplace();
    std::vector<int> pictures;
    for (int frame = 0; frame < 120; ++frame) {  // two loops
      Step();
      pictures.push_back(Picture());
    }
    // The pair is built before resting is destroyed, so the count is read while the rest is still
    // in force.
    return std::pair(pictures, support::Resting::restedFrames());
  };
  const auto [stepped, _] = watch(false);
  // The first run covers two whole loops, so this one starts at the same point of the loop and the
  // two lists can be compared frame by frame.
  const auto [rested, restedFrames] = watch(true);
  EXPECT_EQ(rested, stepped);
  EXPECT_EQ(std::set(stepped.begin(), stepped.end()).size(), 8u);
  // Three stepped frames for each of 16 pictures make 48, which leaves about 72 of the 120 to
  // rest.
  EXPECT_GT(restedFrames, 60)
      << "sixteen pictures, each stepped with the frame after it and one that looks before the rest";
}

TEST_F(VisualsTest, AFlipbookThatPlaysOnceHoldsItsEndUntilItIsRestarted) {
  auto& flipbook = subject.Add<FlipbookController>();
  flipbook.config() = {.loop = false, .speed = 30, .maxFrames = 10};
  StepSeconds(1);
  // Play at the end does not start over: the time stays at 10 pictures / 30 a second = 1/3 s, and
  // Restart is what takes it back to zero.
  flipbook.Play();
  Step();
  EXPECT_FLOAT_EQ(FlipbookTime(), 1.0f / 3);
  EXPECT_FALSE(flipbook.isPlaying());

  flipbook.Restart();
  StepSeconds(0.1f);
  EXPECT_NEAR(FlipbookTime(), 0.1f, 0.001f);
}

TEST_F(VisualsTest, ASpinnerTurnsClockwiseAndATextureScrolls) {
  subject.transform().SetAngle(30);
  subject.Add<Rotate>();
  subject.Add<ScrollTexture>(Vec2(0.25f, 0));
  StepSeconds(1);

  // A turn of 100 degrees clockwise from 30 gives -70, which reads as 290.
  EXPECT_NEAR(subject.transform().angle(), 290, 0.1f);
  EXPECT_NEAR(image.material.textureOffset.x, 0.25f, 0.001f);
}

TEST_F(VisualsTest, DebrisGlidesToAHaltAfterANudgeAndIsGoneAfterAThrow) {
  subject.transform().SetSizeDelta(Vec2(200));
  image.takesPointer = true;
  const Handle<DebrisPiece> debris = subject.Add<DebrisPiece>(canvas);

  support::Drag(kCenter, kCenter + Vec2(16, 0));
  StepSeconds(8);
  ASSERT_TRUE(debris);
  const Vec2 rest = subject.transform().position();
  // The drag moves it 16 and the glide adds about 4 / 0.02 = 200, so some 216, within the
  // tolerance.
  EXPECT_NEAR(rest.x - kCenter.x, 214, 4) << "4 a frame, less 2% each frame, glides for 200";

  // The piece has moved, so the second drag must begin where it came to rest in order to catch it.
  support::Drag(rest, rest + Vec2(0, 400));
  EXPECT_TRUE(support::StepUntil([&] { return !debris; }, 1));
}

TEST_F(VisualsTest, ABrushFollowsThePointer) {
  subject.Add<DebrisBrush>(subject.transform(), canvas);
  support::MoveTo({200, 300});
  EXPECT_EQ(Vec2(subject.transform().position()), Vec2(200, 300));
}

}  // namespace
}  // namespace com::Vantrel
