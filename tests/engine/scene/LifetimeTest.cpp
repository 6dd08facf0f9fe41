/*
 * Steps a small scene frame by frame and checks in which order components are created, updated,
 * paused and destroyed, and what becomes of their routines, delayed calls and event subscriptions.
 * Each Witness writes its name and the call it received into the one list held by the fixture, so
 * the list shows the order across objects. A test adds witnesses, acts, steps, and then compares
 * the list, either taking it with TakeCalls or clearing it before the next part.
 */
#include "engine/base/Errors.h"
#include "engine/base/Event.h"
#include "engine/scene/Template.h"
#include "engine/system/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::Step;
using support::StepSeconds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Writes each of its lifecycle calls into a shared list.
class Witness final : public Component {
 public:
  Witness(Calls& calls, std::string name, int order = 0) : _calls(calls), _name(std::move(name)), _order(order) {}

  // Starts as a function that does nothing, since OnUpdate calls it every time and calling an
  // empty std::function throws.
  std::function<void()> onUpdate = [] {};

  void Note(std::string_view call) { _calls.push_back(fmt::format("{} {}", _name, call)); }
  void Hear() { Note("hears"); }

  // The callback is taken by value so that it lives in the coroutine's own frame; a reference to
  // the default argument would dangle after the first suspension.
  Routine Count(std::function<void()> afterStep = [] {}) {
    while (true) {
      Note("step");
      afterStep();
      co_await NextFrame();
    }
  }

  Routine NoteAfter(float seconds) {
    co_await Wait(seconds);
    Note("waited");
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { onUpdate(); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
  int UpdateOrder() const override { return _order; }
  int QuitOrder() const override { return _order; }

  Calls& _calls;
  std::string _name;
  int _order;
};

/// The list outlives the scene, whose components still write to it as they go.
struct CallList {
  Calls calls;
};

// Bases are destroyed in reverse order, so CallList must stay before EngineTest for the list to
// outlive the components that refer to it.
class Lifetimes : protected CallList, public support::EngineTest {
 protected:
  /// A started witness, whose calls so far are forgotten.
  Witness& AddWitness(std::string name, int order = 0, SceneObject& parent = SceneRoot()) {
    auto& witness = parent.AddChild(name).Add<Witness>(calls, name, order);
    // The step brings the witness past its create, enable and start, and the clearing also drops
    // whatever other witnesses wrote in that frame.
    Step();
    calls.clear();
    return witness;
  }

  Calls TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(Lifetimes, AnInstanceIsBuiltWholeThenCreatedThenEnabled) {
  const Template pair("Pair", [&](SceneObject& root) {
    root.Add<Witness>(calls, "a");
    root.AddChild("Child").Add<Witness>(calls, "b");
    SceneObject& hidden = root.AddChild("Hidden");
    hidden.Add<Witness>(calls, "c");
    hidden.SetActive(false);
    // This note comes before any "create", which shows that components wait until the whole
    // builder has run. The witness "c" sits under an inactive object and so gets no call at all,
    // not even at destruction.
    calls.push_back("built");
  });

  const Handle<SceneObject> instance = pair.Instantiate(SceneRoot());
  EXPECT_THAT(TakeCalls(), ElementsAre("built", "a create", "b create", "a enable", "b enable"));
  // Two frames, to show that a start is not repeated in the second.
  Step(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start"));

  instance->Destroy();
  EXPECT_TRUE(instance) << "destruction waits for the end of the frame";
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
  EXPECT_FALSE(instance);
  EXPECT_THROW(instance->name(), EmptyHandleError);
}

TEST_F(Lifetimes, UpdatesAndQuitsGoByOrderThenByCreation) {
  // A braced list is evaluated from left to right, so "late" is created before "last" and wins the
  // tie at order 0, while "early" goes first with -1.
  for (Witness* witness : {&AddWitness("late"), &AddWitness("early", -1), &AddWitness("last")}) {
    witness->onUpdate = [witness] { witness->Note("update"); };
  }
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("early update", "late update", "last update"));

  store.SetInt("coins", 1);
  runtime.Quit();
  EXPECT_THAT(TakeCalls(), ElementsAre("early quit", "late quit", "last quit"));
  EXPECT_EQ(store.writeCount, 1);
}

TEST_F(Lifetimes, AFailureIsLoggedWithItsPathAndTheFrameGoesOn) {
  const std::pair<std::function<void()>, std::string> failures[] = {
      {[] { throw std::runtime_error("boom"); }, "boom"},
      {[] { throw 42; }, "an exception of type int"},
  };
  Witness& faulty = AddWitness("faulty");
  // Created after the faulty one and so updated after it: its note proves that the frame went on
  // past the exception.
  Witness& next = AddWitness("next");
  next.onUpdate = [&] { next.Hear(); };
  for (const auto& [fail, described] : failures) {
    calls.clear();
    log.errors.clear();
    faulty.onUpdate = fail;
    Step();
    EXPECT_THAT(calls, ElementsAre("next hears"));
    EXPECT_THAT(log.errors, ElementsAre(testing::AllOf(HasSubstr("Scene/faulty"), HasSubstr(described))));
  }
  // One for each entry of the failures above.
  expectedFailures = 2;
}

TEST_F(Lifetimes, ARoutineStepsAtOnceThenOncePerFrameUntilItsObjectIsDeactivated) {
  Witness& witness = AddWitness("w");
  witness.onUpdate = [&, isFirst = true]() mutable {
    // Started from within an update, the routine takes its first step there and must not be
    // stepped again in that same frame: three frames give three notes, not four.
    if (std::exchange(isFirst, false)) witness.StartRoutine(witness.Count());
  };
  Step(3);
  EXPECT_EQ(TakeCalls().size(), 3);

  witness.object().SetActive(false);
  witness.object().SetActive(true);
  // Drops the notes of the disable and enable, so that only a routine that had come back to life
  // could fill the list.
  calls.clear();
  Step(3);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Lifetimes, ARoutineMayDeactivateItsOwnObject) {
  Witness& witness = AddWitness("w");
  int steps = 0;
  const RoutineHandle routine = witness.StartRoutine(witness.Count([&] {
    // Runs inside the coroutine, which is still executing when its object goes inactive. It must
    // be able to reach its next co_await, and the handle then reports it as ended.
    if (++steps == 2) witness.object().SetActive(false);
  }));
  Step(5);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Lifetimes, WaitsEndOnTheFrameAndNeverCallADestroyedOwner) {
  Witness& kept = AddWitness("kept");
  Witness& doomed = AddWitness("doomed");
  for (Witness* witness : {&kept, &doomed}) {
    witness->StartRoutine(witness->NoteAfter(0.5f));
    witness->CallAfter(0.5f, [witness] { witness->Note("called"); });
  }
  doomed.object().Destroy();
  // Half a second falls on the thirtieth frame, so after 29 frames nothing may have ended yet. The
  // doomed witness is destroyed in the first of them, and its delayed call, which holds a plain
  // pointer to it, must go with it.
  Step(29);
  EXPECT_THAT(TakeCalls(), ElementsAre("doomed disable", "doomed destroy"));
  Step();
  EXPECT_THAT(calls, ElementsAre("kept waited", "kept called"));
}

TEST_F(Lifetimes, AnEventIsRaisedOverASnapshotAndSkipsDestroyedOwners) {
  Witness& a = AddWitness("a");
  Witness& b = AddWitness("b");
  Witness& gone = AddWitness("gone");
  auto event = std::make_unique<Event<>>();
  event->Subscribe(gone, &Witness::Hear);
  event->Subscribe(a, [&] {
    // Destroys the event while it is being raised, along with the subscription now running. Raise
    // must therefore work on its own copy to reach "b", and the two subscriptions made here wait
    // for the next Raise.
    event = std::make_unique<Event<>>();
    event->Subscribe(a, &Witness::Hear);
    event->Subscribe(a, &Witness::Hear);
  });
  event->Subscribe(b, &Witness::Hear);
  gone.object().Destroy();
  Step();
  calls.clear();

  event->Raise();
  EXPECT_THAT(TakeCalls(), ElementsAre("b hears"));
  event->Unsubscribe(a, &Witness::Hear);
  event->Raise();
  EXPECT_THAT(calls, ElementsAre("a hears")) << "one of the two subscriptions is left";
}

TEST_F(Lifetimes, APauseStopsTheClockAndTheSceneButNotTheOverlay) {
  Witness& inScene = AddWitness("scene");
  Witness& onOverlay = AddWitness("overlay", 0, OverlayRoot());
  for (Witness* witness : {&inScene, &onOverlay}) witness->onUpdate = [witness] { witness->Note("update"); };
  const double before = Time::Now();

  Application::SetPaused(PauseReason::Video, true);
  Application::SetPaused(PauseReason::Background, true);
  // The background reason still holds, so the game stays paused, and the overlapping reasons give
  // each witness a single "pause".
  Application::SetPaused(PauseReason::Video, false);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("scene pause", "overlay pause", "overlay update"));
  EXPECT_EQ(Time::Now(), before);

  Application::SetPaused(PauseReason::Background, false);
  // A single frame that claims to have lasted 30 seconds.
  runtime.Step(30);
  EXPECT_NEAR(Time::Now() - before, 0.1, 1e-6) << "a stall counts as a tenth of a second";
}

}  // namespace
}  // namespace engine
