/*
 * The tests create tweens on a spawned transform, step the engine by fixed amounts of time and
 * compare positions, scales and callback counts with values worked out by hand. Time passes only
 * through Step and StepSeconds, so every check depends on the sum of the steps before it. Many of
 * the cases are about lifetime: killing from within a callback, destroyed owners and targets, and
 * callbacks that throw. The last two apply the same stepping to animation states and particles.
 */
#include "engine/animation/AnimationStates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::Step;
using support::StepSeconds;

class Tweening : public support::EngineTest {
 protected:
  float y() const { return subject.anchoredPosition().y; }
  // Linear easing makes the expected values simple proportions of the elapsed time.
  Tween Rise(float to, float seconds) { return Tweens::MoveAnchoredY(subject, to, seconds).SetEase(Ease::Linear); }

  Transform& subject = Spawn().transform();
  int calls = 0;
  // The callback writes to `calls`, so a test that reuses the fixture in a loop has to set the
  // counter back itself.
  const Tween::Call count = [this] { ++calls; };
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
  ForEachEnumerator<Ease>([](std::string_view name, Ease ease) {
    for (int i = 0; i < 1000; ++i) {
      // Neighbouring samples lie a thousandth apart, so a difference above 0.02 means a jump in
      // the curve.
      ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.02f) << name << " at " << i;
    }
  });
  // OutBack runs past its target: it is at about 1.1 shortly after the middle. The optional third
  // argument sets how far, and 0.8 keeps the value at 0.7 below 1.03.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
  EXPECT_LT(Evaluate(Ease::OutBack, 0.7f, 0.8f), 1.03f);
}

TEST_F(Tweening, TheStartValueIsReadWhenTheDelayIsOver) {
  const Tween tween = Rise(200, 1).SetDelay(0.5f).OnComplete(subject, count);
  StepSeconds(0.25f);
  // Moved while the delay still runs. After 1 second in all, the tween is half a second in, so y
  // is halfway from 100 to 200. A start read at creation would have given 100 instead of 150.
  subject.SetAnchoredPosition({7, 100});
  StepSeconds(0.75f);
  EXPECT_NEAR(y(), 150, 0.1f);
  StepSeconds(0.5f);
  // The x of 7 survives because the tween writes y alone.
  EXPECT_EQ(subject.anchoredPosition(), Vec2(7, 200));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, ASequenceAppendsJoinsAndLoops) {
  for (const auto& [mode, expected] : {std::pair(LoopMode::Restart, 50.0f), std::pair(LoopMode::Yoyo, 200.0f)}) {
    // Both modes share one subject, so the place and scale left by the first round have to be
    // undone.
    subject.SetAnchoredPosition(Vec2(0)).SetLocalScale(Vec3(1));
    calls = 0;
    Sequence sequence = Tweens::MakeSequence(subject);
    // The joined scale starts together with the second rise, not after it: rises fill seconds 0 to
    // 1 and 1 to 2, and the scale runs from 1 to 1.5. One pass therefore lasts 2 seconds.
    sequence.Append(Rise(100, 1)).Append(Rise(300, 1)).Join(Tweens::Scale(subject, Vec3(2), 0.5f));
    sequence.SetLoops(kForever, mode).OnStepComplete(subject, count);

    StepSeconds(1);
    EXPECT_NEAR(subject.localScale().x, 1, 0.01f);
    StepSeconds(0.5f);
    EXPECT_NEAR(y(), 200, 0.1f);
    EXPECT_NEAR(subject.localScale().x, 2, 0.01f);
    // Now 2.5 seconds in, half a second into the second pass. Restart is on the first rise again,
    // at 50; Yoyo runs backwards and is where it was at 1.5 seconds, at 200. One pass has ended,
    // hence one call.
    StepSeconds(1);
    EXPECT_NEAR(y(), expected, 0.1f);
    EXPECT_EQ(calls, 1);
    // The sequence loops forever and would go on moving the subject during the next round.
    sequence.Kill();
  }
}

TEST_F(Tweening, KillingAllInsideACallbackSparesWhatIsMadeAfterwards) {
  // The kill must take the second delayed call, due at the same moment, and the sequence that
  // would call later. The rise is made after the kill, though within the same callback, and has to
  // survive it.
  Tweens::DelayedCall(subject, 0.1f, [this] {
    Tweens::KillAll();
    Rise(100, 0.5f);
  });
  Tweens::DelayedCall(subject, 0.1f, count);
  Tweens::MakeSequence(subject).AppendInterval(0.2f).AppendCallback(subject, count);
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(y(), 100);
}

TEST_F(Tweening, KillingAllThenTellsEachLiveSubscriberEvenAfterAFailure) {
  SceneObject& gone = Spawn();
  Tweens::AllKilled().Subscribe(gone, count);
  Tweens::AllKilled().Subscribe(subject, [] { throw std::runtime_error("broken"); });
  // Runs although the subscriber before it throws. The old tweens are already gone by then, and a
  // tween started here is not swept up by the same kill.
  Tweens::AllKilled().Subscribe(subject, [this] {
    EXPECT_FALSE(Tweens::IsTweening(subject));
    Rise(100, 0.5f);
  });
  Rise(-100, 1);
  // With its owner gone the first subscription must stay silent, which the zero in `calls`
  // confirms.
  gone.Destroy();
  Step();

  // Accounts for the exception thrown by the second subscriber.
  expectedFailures = 1;
  Tweens::KillAll();
  StepSeconds(1);
  EXPECT_EQ(y(), 100);
  EXPECT_EQ(calls, 0);
}

TEST_F(Tweening, NothingIsMovedOrCalledOnceItIsDestroyed) {
  SceneObject& owner = Spawn();
  Transform& target = Spawn().transform();
  // Only the owner of the callback dies here, so the move itself still reaches 100 and just the
  // call is dropped.
  Rise(100, 0.5f).OnComplete(owner, count);
  // The reverse case: the callback's owner lives but the tween's target dies, so the tween must
  // not report completion either.
  Tweens::Scale(target, Vec3(0), 0.5f).OnComplete(subject, count);
  Tweens::MakeSequence(subject).Append(Tweens::Turn(target, 90, 0.5f));
  owner.Destroy();
  target.object().Destroy();
  StepSeconds(1);
  EXPECT_EQ(y(), 100);
  EXPECT_EQ(calls, 0);
}

TEST_F(Tweening, ASequenceKilledFromOneOfItsPartsCallsNothingMore) {
  // With a duration of zero, the update and the completion fall into the same step. The kill
  // during the update must hold back the completion that would follow at once.
  Tweens::MakeSequence(subject).Append(Rise(100, 0).OnUpdate(subject, Tweens::KillAll).OnComplete(subject, count));
  Step();
  EXPECT_EQ(calls, 0);
}

TEST_F(Tweening, ATweenWhoseCallsFailStillEnds) {
  // Taking any arguments lets one lambda serve both as the setter, which receives a value, and as
  // a callback without arguments.
  const auto fail = [](auto...) { throw std::runtime_error("broken"); };
  const Tween tween = Tweens::Value(subject, 0, 1, 0, fail).OnStepComplete(subject, fail).OnComplete(subject, count);
  // One failure comes from the setter and one from OnStepComplete. Neither may keep OnComplete
  // from running or the tween from ending.
  expectedFailures = 2;
  StepSeconds(1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, PausingReachesOnlyTheTweensThatExist) {
  Rise(100, 1).SetId("rise");
  Tweens::PauseAll();
  // Created after PauseAll, so it runs: a pause is not a state that later tweens inherit.
  Tweens::DelayedCall(subject, 0.2f, count);
  StepSeconds(0.5f);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(calls, 1);

  Tweens::PlayAll();
  StepSeconds(0.5f);
  EXPECT_TRUE(Tweens::IsTweening(subject));
  // The rise has run for half of its second since PlayAll. Killing it leaves the subject at 50 and
  // doesn't finish the move.
  Tweens::KillById("rise");
  StepSeconds(0.5f);
  EXPECT_NEAR(y(), 50, 0.1f);
}

TEST_F(Tweening, ATurnTakesTheShortWay) {
  // From 350 to 30 is 40 degrees forwards through 360, so halfway is 370, read as 10. Going
  // backwards would pass 190.
  Tweens::Turn(subject.SetAngle(350), 30, 1).SetEase(Ease::Linear);
  StepSeconds(0.5f);
  EXPECT_NEAR(subject.angle(), 10, 0.1f);
}

TEST_F(Tweening, OverlappingShakesEndWhereTheyBegan) {
  Tweens::ShakePosition(subject, 1, {.strength = 20});
  StepSeconds(0.1f);
  EXPECT_GT(glm::length(subject.anchoredPosition()), 10);
  // Begins while the first shake holds the subject more than 10 units away. If it took that place
  // as its origin, the subject would be left displaced at the end.
  Tweens::ShakePosition(subject, 1, {.strength = 20});
  StepSeconds(1.1f);
  EXPECT_LT(glm::length(subject.anchoredPosition()), 0.01f);
}

TEST_F(Tweening, APathPassesThroughItsPointsAtAnEvenPace) {
  const Vec3 start = subject.position();
  Tweens::MoveAlong(subject, {start, start + Vec3(100, 100, 0), start + Vec3(200, 0, 0)}, 1).SetEase(Ease::Linear);
  // The two legs are equally long, so at an even pace half the time ends at the middle point.
  StepSeconds(0.5f);
  EXPECT_LT(glm::distance(subject.anchoredPosition(), Vec2(100, 100)), 0.5f);
  StepSeconds(0.5f);
  EXPECT_LT(glm::distance(subject.anchoredPosition(), Vec2(200, 0)), 0.01f);
}

TEST_F(Tweening, AnimationStatesOutliveKilledTweensAndReturnToTheirFirstState) {
  float pose = -1;
  auto& states = subject.object().Add<AnimationStates>();
  // Jump lasts one second, hands its progress to the callback and names Idle as the state to
  // follow.
  states.AddState({"Idle"}).AddState({"Jump", 1, [&](float t) { pose = t; }, false, "Idle"});
  states.AddTransition("Go", "Jump").SetTrigger("Go");
  Tweens::KillAll();
  StepSeconds(0.5f);
  EXPECT_NEAR(pose, 0.5f, 0.001f);
  EXPECT_NEAR(states.normalizedTime(), 0.5f, 0.001f);
  StepSeconds(0.6f);
  EXPECT_EQ(states.stateName(), "Idle");
  // The last call gets exactly 1, even though the steps overshoot the end of the state by 0.1
  // seconds.
  EXPECT_EQ(pose, 1);

  states.SetFlag("Go", true);
  // Disabling puts the states back to the first one added, whatever the raised flag asks for.
  states.SetEnabled(false);
  EXPECT_EQ(states.stateName(), "Idle");
}

TEST_F(Tweening, AParticleBurstLivesAsLongAsItsLongestParticle) {
  auto& particles =
      subject.object().Add<ParticleSystem>(ParticleSystem::Settings{.burst = 20, .lifetime = {0.3f, 0.5f}});
  EXPECT_FALSE(particles.IsAlive());
  particles.Play();
  StepSeconds(0.3f);
  EXPECT_TRUE(particles.IsAlive());
  // At 0.55 seconds even a particle with the longest lifetime, 0.5, has ended. At 0.3, just the
  // shortest possible one could have.
  StepSeconds(0.25f);
  EXPECT_FALSE(particles.IsAlive());
}

}  // namespace
}  // namespace engine
