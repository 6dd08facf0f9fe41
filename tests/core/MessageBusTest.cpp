/*
 * Checks the message bus: who hears a message, in which order, and what happens when a handler or
 * hook throws or the subscriptions change. Most tests subscribe named owners through Listen and
 * compare the names in heard, which grow in the order of dispatch. The fixture counts logged
 * failures, so a test that provokes them states how many it expects. The last test needs no bus
 * and treats messages as plain values.
 */
#include "core/bus/GlobalMessageSystem.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Ping final : Message<Ping> {};
struct Pong final : Message<Pong> {};

struct Score final : Message<Score> {
  explicit Score(int points = 0, bool isRecord = false) : points(points), isRecord(isRecord) {}
  int points;
  bool isRecord;
  BOOST_DESCRIBE_CLASS(Score, (), (points, isRecord), (), ())
};

// Publishing one without a hook would call an empty std::function, which throws, so the tests
// always pass one.
struct Hooked final : Message<Hooked> {
  explicit Hooked(std::function<void()> hook = {}) : hook(std::move(hook)) {}
  void OnPublished() const override { hook(); }
  std::function<void()> hook;
  BOOST_DESCRIBE_CLASS(Hooked, (), (hook), (), ())
};

struct PingCounter final : Component, IMessageHandler<Ping> {
  void HandleMessage(const Ping&) override { ++count; }
  int count = 0;
};

class MessageBusTest : public support::EngineTest {
 protected:
  /// Subscribes a new owner of that name, which notes it and then does what it is given.
  template <class T>
  SceneObject& Listen(const std::string& name, const std::function<void(SceneObject&)>& then = {}) {
    // Each call creates a new owner, even for a name already used. The handler refers to that
    // owner, whose destruction ends the subscription.
    SceneObject& owner = engine::SceneRoot().AddChild(name);
    Bus().Subscribe<T>(owner, [this, name, then, &owner](const T&) {
      // Noted before the action runs, so a handler that throws still appears in heard.
      heard.push_back(name);
      if (then) then(owner);
    });
    return owner;
  }

  std::vector<std::string> heard;
};

TEST_F(MessageBusTest, AFailingHandlerStopsNeitherTheOthersNorThePublisher) {
  // One failure is a standard exception with a message; the other is a plain int, for which the
  // log can name just the type.
  const std::pair<std::function<void()>, std::string> failures[] = {
      {[] { throw std::runtime_error("broken"); }, "broken"},
      {[] { throw 42; }, "an exception of type int"},
  };
  for (const auto& [fail, described] : failures) {
    heard.clear();
    log.errors.clear();
    Listen<Ping>("first");
    Listen<Ping>("second", [&](SceneObject&) { fail(); });
    Listen<Pong>("other type");
    Listen<Ping>("third");

    Bus().Publish(Ping());

    EXPECT_THAT(heard, ElementsAre("first", "second", "third"));
    EXPECT_THAT(log.errors, ElementsAre(AllOf(StartsWith("Error invoking message handler for Ping: " + described),
                                              HasSubstr("Scene/second"))))
        << "with its owner's place, as a failing component is";
    // Without this, the listeners of the first round would answer in the second as well.
    Bus().ClearSubscriptions<Ping>();
  }
  expectedFailures = 2;
}

TEST_F(MessageBusTest, ThePublishHookRunsOnceBeforeAnyHandlerAndMayFail) {
  // Published before anyone listens: the hook runs even when there is no handler.
  Bus().Publish(Hooked([&] { heard.emplace_back("unheard hook"); }));
  Listen<Hooked>("first");
  Listen<Hooked>("second");
  Bus().Publish(Hooked([&] {
    heard.emplace_back("hook");
    throw std::runtime_error("broken");
  }));
  Bus().Publish(Hooked([&] {
    heard.emplace_back("odd hook");
    throw "odd";
  }));

  // One hook entry for two handlers each time, and both handlers are reached although the hook has
  // thrown.
  EXPECT_THAT(heard, ElementsAre("unheard hook", "hook", "first", "second", "odd hook", "first", "second"));
  EXPECT_THAT(log.errors,
              ElementsAre(StartsWith("Error in OnPublished for message Hooked: broken"),
                          StartsWith("Error in OnPublished for message Hooked: an exception of type char const*")));
  expectedFailures = 2;
}

TEST_F(MessageBusTest, ChangesDuringADispatchCountFromTheNextOne) {
  // Declared ahead of the listener that uses it and filled in afterwards, but before the first
  // Publish, when it is dereferenced.
  Handle<SceneObject> removed;
  Listen<Ping>("changer", [&](SceneObject& self) {
    Bus().Unsubscribe<Ping>(self);
    Bus().Unsubscribe<Ping>(*removed);
    Listen<Ping>("added");
  });
  removed = Listen<Ping>("removed");

  // The first round still reaches "removed" and not yet "added". In the second, "added" is the
  // sole listener left.
  Bus().Publish(Ping());
  Bus().Publish(Ping());

  EXPECT_THAT(heard, ElementsAre("changer", "removed", "added"));
}

TEST_F(MessageBusTest, AMessagePublishedByAHandlerIsDispatchedAtOnce) {
  Listen<Ping>("first", [](SceneObject&) { Bus().Publish(Pong()); });
  Listen<Ping>("second");
  Listen<Pong>("nested");

  Bus().Publish(Ping());

  // The nested Pong is finished before the second listener gets its Ping, so messages are not
  // queued.
  EXPECT_THAT(heard, ElementsAre("first", "nested", "second"));
}

TEST_F(MessageBusTest, EachUnregistrationUndoesOneRegistration) {
  auto& counter = Spawn().Add<PingCounter>();
  // Unregistering what was never registered has no effect, nor does it cancel a registration made
  // later.
  Bus().UnregisterHandler<Ping>(counter);
  Bus().RegisterHandler<Ping>(counter);
  Bus().RegisterHandler<Ping>(counter);

  // Registered twice, the counter hears one Ping twice. Each pass then removes one registration:
  // 2, 1, 0. The last removal again finds none.
  for (const int expected : {2, 1, 0}) {
    Bus().Publish(Ping());
    EXPECT_EQ(std::exchange(counter.count, 0), expected);
    Bus().UnregisterHandler<Ping>(counter);
  }
}

TEST_F(MessageBusTest, SubscriptionsEndWithTheirOwnerOrWhenCleared) {
  Listen<Score>("destroyed").Destroy();
  Listen<Ping>("cleared");
  Listen<Pong>("kept");
  // Lets the destruction take effect before Score is published.
  support::Step();
  Bus().ClearSubscriptions<Ping>();

  Bus().Publish(Score());
  Bus().Publish(Ping());
  Bus().Publish(Pong());
  Bus().ClearAllSubscriptions();
  Bus().Publish(Pong());

  // A single entry: the second Pong comes after all subscriptions were cleared.
  EXPECT_THAT(heard, ElementsAre("kept"));
}

TEST_F(MessageBusTest, ASecondBusRemovesItselfAndALostOneIsReplaced) {
  const Handle<GlobalMessageSystem> first = Bus();
  const Handle<GlobalMessageSystem> second = Spawn().Add<GlobalMessageSystem>();
  support::Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(GlobalMessageSystem::Instance(), first);

  Listen<Ping>("on the old bus");
  first->object().Destroy();
  support::Step();
  // Bus() supplies a new bus here, and the listener of the destroyed one is not carried over.
  Bus().Publish(Ping());
  EXPECT_THAT(heard, IsEmpty());
}

TEST(GameMessageTest, MessagesAreValuesOfTheirTypeAndFields) {
  const Score score(7, true);

  EXPECT_TRUE(*score.Clone() == score);
  EXPECT_EQ(score.Clone()->GetHashCode(), score.GetHashCode());
  EXPECT_FALSE(score.Equals(Score(7, false)));
  // Holds for these two values; unequal messages may in general share a hash.
  EXPECT_NE(score.GetHashCode(), Score(8, true).GetHashCode());
  EXPECT_TRUE(Ping().Equals(Ping()));
  // Neither message has fields, so the type alone makes them unequal.
  EXPECT_FALSE(Ping().Equals(Pong()));
  EXPECT_EQ(score.ToString(), "Score { points = 7, isRecord = True }");
  EXPECT_EQ(Ping().ToString(), "Ping { }");
}

}  // namespace
}  // namespace com::Vantrel
