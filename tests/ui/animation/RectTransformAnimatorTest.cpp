/*
 * Plays the animators on real objects in stepped time and checks when they report and where they
 * leave the object. Make spawns an object with an animator and subscribes to its events; Note
 * turns an event into an entry such as "in 1.1", its name and the time. The tests then compare the
 * whole list, so an extra or repeated event fails as surely as a late one. Helpers built on top of
 * the animator, for parallel, automatic and input-blocking use, go through the same list or the
 * same object.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/system/Time.h"
#include "support/EngineTest.h"
#include "ui/animation/AutoRectTransformAnimator.h"
#include "ui/animation/CanvasInteractivityOnRectTransformAnimator.h"
#include "ui/animation/ParallelRectTransformAnimator.h"
#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {
namespace {

using support::StepSeconds;
using testing::ElementsAre;
using Config = RectTransformAnimator::Config;

/// Waits 0.3 s, then slides from x = 100 to 300 in 0.5 s and fades in over 0.8 s. Leaves in 0.2 s and 0.4 s.
Config SlideAndFade() {
  // The whole way in takes 0.3 + max(0.5, 0.8) = 1.1 s and the way out max(0.2, 0.4) = 0.4 s; the
  // expected times below build on these sums. The stay adds its two positions, so it swings to x =
  // 300 + 40 = 340.
  return {.inAnimationDelay = 0.3f,
          .positionAnimationEnabled = true,
          .startPosition = {100, 0},
          .inPositionAnimation = {{0.5f, engine::Ease::Linear}, {300, 0}},
          .stayPositionAnimation = {{{0.5f}, {300, 0}}, {40, 0}},
          .outPositionAnimation = {{0.2f}, {900, 0}},
          .fadeAnimationEnabled = true,
          .inFadeAnimation = {{0.8f}, 1},
          .outFadeAnimation = {{0.4f}, 0}};
}

RectTransformAnimator& AddAnimator(SceneObject& object, const Config& config) {
  auto& animator = object.Add<RectTransformAnimator>();
  animator.config() = config;
  // The canvas group is added to the animated object itself, which is where group() looks for it.
  animator.references() = {object.transform(), object.Add<engine::CanvasGroup>()};
  return animator;
}

class RectTransformAnimatorTest : public support::EngineTest {
 protected:
  /// Its events are noted. `more` adds to its object before that comes to life.
  RectTransformAnimator& Make(const Config& config = SlideAndFade(), const SceneObject::Builder& more = {}) {
    subject = Spawn([&](SceneObject& object) {
      // Subscribing inside the builder comes before the object wakes, so what it raises from its
      // first frame on is noted as well.
      const auto& events = AddAnimator(object, config).events();
      Note(events.OnAnimationStart, "start");
      Note(events.OnInComplete, "in");
      Note(events.OnStayComplete, "stay");
      Note(events.OnOutComplete, "out");
      // Runs last, so that it can already fetch the animator and the canvas group from the object.
      if (more) more(object);
    });
    return subject->Get<RectTransformAnimator>();
  }

  void Note(const Event<>& event, const std::string& name) {
    event.Subscribe(engine::SceneRoot(),
                    [this, name] { raised.push_back(fmt::format("{} {:.1f}", name, engine::Time::Now())); });
  }

  float x() const { return subject->transform().position().x; }
  engine::CanvasGroup& group() const { return subject->Get<engine::CanvasGroup>(); }

  // Replaced by each call of Make, so x() and group() read the object made last.
  Handle<SceneObject> subject;
  std::vector<std::string> raised;
};

TEST_F(RectTransformAnimatorTest, PlaysInFromTheStartValuesWithAllChannelsTogetherAfterTheDelay) {
  RectTransformAnimator& animator = Make();
  EXPECT_EQ(group().alpha, 0);
  // Moved away to show that the run begins at the configured start: x has to be 100 again while
  // the 0.3 s delay still lasts.
  subject->transform().SetPosition({777, 0, 0});

  animator.PlayInAnimation(false);
  StepSeconds(0.25f);
  EXPECT_EQ(x(), 100);
  StepSeconds(0.3f);
  // At 0.55 s the slide is 0.25 s old, half of its 0.5 s, so x is 100 + 200 / 2 = 200.
  EXPECT_NEAR(x(), 200, 1);
  EXPECT_GT(group().alpha, 0);
  StepSeconds(1);

  EXPECT_THAT(raised, ElementsAre("start 0.0", "in 1.1"));
  EXPECT_EQ(x(), 300);
  EXPECT_EQ(group().alpha, 1);
  EXPECT_EQ(subject->transform().localScale(), Vec3(1)) << "a channel that is off";
  EXPECT_FALSE(animator.isAnimating());
  EXPECT_FLOAT_EQ(animator.GetInAnimationDuration(), 1.1f);
  EXPECT_FLOAT_EQ(animator.GetOutAnimationDuration(), 0.4f);
}

TEST_F(RectTransformAnimatorTest, OnlyAnOverridingCallInterruptsARunAndItGoesOnFromWhereThatWas) {
  RectTransformAnimator& animator = Make();
  animator.PlayOutAnimation(false);
  StepSeconds(0.1f);
  const float interruptedAt = x();

  // This call is ignored because the out run is still going; the next one, with true, takes over
  // and raises the second start.
  animator.PlayInAnimation(false);
  animator.PlayInAnimation(true);
  EXPECT_EQ(x(), interruptedAt);
  StepSeconds(2);

  // The new run takes its full 1.1 s from 0.1 s on, and the interrupted one never reports "out".
  EXPECT_THAT(raised, ElementsAre("start 0.0", "start 0.1", "in 1.2"));
}

TEST_F(RectTransformAnimatorTest, InThenOutLeavesWhenTheLongestInStepHasEnded) {
  RectTransformAnimator& animator = Make();
  animator.PlayInOutAnimation(true);
  StepSeconds(1.05f);
  // The slide ended at 0.8 s but the fade lasts until 1.1 s, so x has to rest at 300 until then.
  EXPECT_EQ(x(), 300);
  StepSeconds(0.1f);
  EXPECT_GT(x(), 300);
  EXPECT_TRUE(animator.isAnimating());
  StepSeconds(1);

  // Out follows at 1.1 + 0.4 = 1.5 s and belongs to the same run, so there is no second "start".
  EXPECT_THAT(raised, ElementsAre("start 0.0", "in 1.1", "out 1.5"));
  EXPECT_EQ(group().alpha, 0);
}

TEST_F(RectTransformAnimatorTest, AStayReportsOnceAndSwingsOnUntilAnyRunReplacesIt) {
  RectTransformAnimator& animator = Make();
  animator.PlayStayAnimation(true);
  // A swing takes 0.5 s and goes back and forth between the start at 100 and the far end at 340.
  for (const float end : {340, 100, 340}) {
    StepSeconds(0.5f);
    EXPECT_NEAR(x(), end, 1);
  }
  EXPECT_NEAR(group().alpha, 1, 0.01f) << "the target of 1.2 is clamped";
  EXPECT_THAT(raised, ElementsAre("start 0.0", "stay 0.5"));

  // Passing false is enough here, unlike during an in or out run: a stay that has reported gives
  // way to the next run.
  animator.PlayOutAnimation(false);
  StepSeconds(2);
  EXPECT_EQ(x(), 900);
}

TEST_F(RectTransformAnimatorTest, ALoopReportsEverySwingUntilItIsStopped) {
  RectTransformAnimator& animator = Make();
  animator.PlayLoopAnimation(true);
  StepSeconds(0.7f);
  // Asking again for a loop that is running changes nothing: the next swing still ends at 1.0 s
  // and no second "start" is raised.
  animator.PlayLoopAnimation(true);
  StepSeconds(0.5f);
  // Here false means stop, whereas for the other Play calls it means not to interrupt.
  animator.PlayLoopAnimation(false);
  const float stoppedAt = x();
  StepSeconds(1);

  EXPECT_THAT(raised, ElementsAre("start 0.0", "stay 0.5", "stay 1.0"));
  EXPECT_EQ(x(), stoppedAt);
}

TEST_F(RectTransformAnimatorTest, ARunWithoutChannelsStillCompletes) {
  // An empty config has no channel and no delay, so a single step carries the run through both
  // phases.
  Make({}).PlayInOutAnimation(true);
  support::Step();
  EXPECT_THAT(raised, ElementsAre("start 0.0", "in 0.0", "out 0.0"));
}

TEST_F(RectTransformAnimatorTest, AStepUsesItsCurveOnlyWhenItAsksForOneAndHasOne) {
  const engine::Curve slow{{0, 0}, {0.5f, 0.1f}, {1, 1}};
  // Halfway through a fade to 1 the alpha equals the eased progress: 0.1 from the curve, 0.5 from
  // Linear and 0.5 * 0.5 = 0.25 from InQuad. The last step asks for a curve but holds an empty
  // one, so its ease is used.
  for (const auto& [step, halfway] : {std::pair(BaseAnimation{1, engine::Ease::Linear, true, slow}, 0.1f),
                                      std::pair(BaseAnimation{1, engine::Ease::Linear, false, slow}, 0.5f),
                                      std::pair(BaseAnimation{1, engine::Ease::InQuad, true, {}}, 0.25f)}) {
    Make({.fadeAnimationEnabled = true, .inFadeAnimation = {step, 1}}).PlayInAnimation(true);
    StepSeconds(0.5f);
    EXPECT_NEAR(group().alpha, halfway, 0.01f);
  }
}

TEST_F(RectTransformAnimatorTest, TurnsTheShortestWay) {
  Make({.rotationAnimationEnabled = true, .startRotation = 340, .inRotationAnimation = {{1, engine::Ease::Linear}, 60}})
      .PlayInAnimation(true);
  StepSeconds(0.5f);
  // From 340 to 60 the short way is 80 degrees through 360, so halfway is 380, read as 20. The
  // long way would pass 200.
  EXPECT_NEAR(subject->transform().angle(), 20, 0.1f);
}

TEST_F(RectTransformAnimatorTest, RestoresOnlyTheOriginalValuesThatAreNamed) {
  Config config = SlideAndFade();
  config.scaleAnimationEnabled = true;

  Make(config).ResetToOriginalValues(ResetOptions::Position | ResetOptions::Alpha);

  // The original values are those from before the start values were applied. The scale is not
  // named in the options, so it stays at its start value of 0.
  EXPECT_EQ(x(), engine::kScreenSize.x / 2);
  EXPECT_EQ(group().alpha, 1);
  EXPECT_EQ(subject->transform().localScale(), Vec3(0));
}

TEST_F(RectTransformAnimatorTest, AParallelAnimatorReportsOnceWhenItsSlowestHasFinished) {
  auto& parallel = Spawn().Add<ParallelRectTransformAnimator>();
  Note(parallel.events().OnInAnimationCompleted, "none in");
  // With no animators there is nothing to wait for, so completion is reported within this call.
  parallel.StartInAnimations();

  for (const Config& config : {SlideAndFade(), Config{.scaleAnimationEnabled = true}}) {
    parallel.references().animators.emplace_back(AddAnimator(Spawn(), config));
  }
  // Reset also drops the first subscription, or "none in" would show up again at 1.1 s. The new
  // notes therefore come after it and before Setup, from which the in phase runs without a call to
  // start it.
  parallel.Reset();
  Note(parallel.events().OnInAnimationCompleted, "all in");
  Note(parallel.events().OnOutAnimationCompleted, "all out");
  parallel.Setup();
  StepSeconds(2);
  parallel.StartOutAnimations();
  StepSeconds(1);
  parallel.StartInAnimations();
  parallel.StopAllAnimations();
  StepSeconds(2);

  // The slowest way out is the default scale step with 0.5 s, so it ends at 2.0 + 0.5. The run
  // started at 3.0 is stopped and reports nothing.
  EXPECT_THAT(raised, ElementsAre("none in 0.0", "all in 1.1", "all out 2.5"));
  EXPECT_FLOAT_EQ(parallel.GetMaxInAnimationDuration(), 1.1f);
  EXPECT_FLOAT_EQ(parallel.GetMaxOutAnimationDuration(), 0.5f);
}

TEST_F(RectTransformAnimatorTest, AnAutoAnimatorPlaysInAfterItsDelayAndThenStaysOnce) {
  RectTransformAnimator& animator = Make(SlideAndFade(), [](SceneObject& object) {
    object.Add<AutoRectTransformAnimator>().config() = {true, 0.5f, AutoRectTransformAnimator::AutoPlayMode::Stay};
  });
  StepSeconds(3);
  animator.PlayInAnimation(true);
  StepSeconds(2);

  // The delay of 0.5 s and the way in of 1.1 s give 1.6, and the stay adds 0.5. The run started by
  // hand at 3.0 has no stay after it.
  EXPECT_THAT(raised, ElementsAre("start 0.5", "in 1.6", "start 1.6", "stay 2.1", "start 3.0", "in 4.1"));
}

TEST_F(RectTransformAnimatorTest, InputIsKeptOutWhileAPhaseRuns) {
  RectTransformAnimator& animator = Make(SlideAndFade(), [](SceneObject& object) {
    object.Add<CanvasInteractivityOnRectTransformAnimator>().references() = {object.Get<RectTransformAnimator>(),
                                                                             object.Get<engine::CanvasGroup>()};
  });
  animator.PlayInAnimation(true);
  // Input is shut off within the Play call, without waiting for a step.
  EXPECT_FALSE(group().interactable || group().blocksPointer);
  StepSeconds(1.2f);
  EXPECT_TRUE(group().interactable && group().blocksPointer);

  // Once disabled, the component no longer reacts to the animator, so the run that follows leaves
  // input on.
  subject->Get<CanvasInteractivityOnRectTransformAnimator>().SetEnabled(false);
  animator.PlayOutAnimation(true);
  EXPECT_TRUE(group().interactable);
}

}  // namespace
}  // namespace com::Vantrel
