/*
 * Checks how the analytics manager caches, publishes and sends events, using a local client that
 * records what it receives. Logged events wait in the manager's cache, and the client sees them
 * when ProcessCachedEvents drains it. Creating the manager already logs "app_open", so that event
 * comes first in a cache that has not overflowed.
 */
#include "analytics/AmplitudeEvent.h"
#include "analytics/AmplitudeManager.h"
#include "analytics/OnAnalyticsEventLogged.h"
#include "analytics/events/MovesAddedEvent.h"
#include "core/bus/GlobalMessageSystem.h"
#include "services/LocalAnalyticsClient.h"
#include "support/Analytics.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

using support::CachedEventNames;
using testing::ElementsAre;

class Dispatch : public support::EngineTest {
 protected:
  LocalAnalyticsClient client;
  // Must be declared after client, because members are initialized in order of declaration and the
  // manager is given the client.
  AmplitudeManager& dispatcher = Spawn().Add<AmplitudeManager>(client);
};

TEST_F(Dispatch, LogsLaunchAndQuitOnceAndSendsNothing) {
  const Handle<SceneObject> second = Spawn([&](SceneObject& object) { object.Add<AmplitudeManager>(client); });
  support::Step();
  runtime.Quit();

  // The second manager's object is gone after the step, so its handle turns false and only one
  // launch is logged.
  EXPECT_FALSE(second);
  EXPECT_THAT(CachedEventNames(), ElementsAre("app_open", "app_close"));
  EXPECT_EQ(store.saved.at("SESSION_NUMBER_KEY"), engine::KeyValueStore::Value(1));
  EXPECT_THAT(client.events(), testing::IsEmpty());
}

TEST_F(Dispatch, CacheHoldsTheLastHundredAndDrainsOldestFirst) {
  // Together with "app_open" this logs 102 events. The oldest two drop out, leaving the moves from
  // 2 to 101.
  for (int moves = 1; moves <= 101; ++moves) LogAnalytics(MovesAddedEvent(moves));

  dispatcher.ProcessCachedEvents();

  ASSERT_EQ(client.events().size(), 100u);
  EXPECT_EQ(client.events().front().params->Get<int>("MovesAdded"), 2);
  EXPECT_EQ(client.events().back().params->Get<int>("MovesAdded"), 101);
  EXPECT_THAT(dispatcher.cachedEvents(), testing::IsEmpty());
}

TEST_F(Dispatch, PublishesOnlyWhenAskedAndCachesACopy) {
  std::vector<std::string> published;
  Bus().Subscribe<OnAnalyticsEventLogged>(
      dispatcher, [&](const auto& message) { published.push_back(message.analyticsEvent->EventName()); });
  const auto params = std::make_shared<ParamDictionary>(ParamDictionary{{"key", 1}});

  dispatcher.LogEvent(std::make_shared<AmplitudeEvent>("bare", nullptr), false);
  dispatcher.LogEvent(std::make_shared<AmplitudeEvent>("loud", params), true);
  // Changes the dictionary after it was logged. The cached entry must still read key=1.
  params->Set("key", 2);

  EXPECT_THAT(published, ElementsAre("loud"));
  ASSERT_THAT(CachedEventNames(), ElementsAre("app_open", "bare", "loud"));
  EXPECT_FALSE(dispatcher.cachedEvents()[1].EventParams);
  EXPECT_EQ(support::ParamsText(*dispatcher.cachedEvents()[2].EventParams), "key=1");
}

}  // namespace
}  // namespace com::Vantrel
