/*
 * These tests change resource amounts and compare the events raised, the values saved and the text
 * of a label. The manager announces each real change and writes it to the store, and the label
 * counts towards the new amount over a short time. Events are recorded as short texts in the order
 * they arrive, so a missing, extra or misplaced one fails the comparison.
 */
#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "level/resources/PrefsResourceDB.h"
#include "level/resources/ResourceDisplayUI.h"
#include "level/resources/ResourceManager.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

using namespace support;
using testing::ElementsAre;
using enum ResourceType;

class ResourceStoreTest : public EngineTest {
 protected:
  ResourceManager& MakeStore(int coins) {
    const SceneObject& object = Spawn([&](SceneObject& built) {
      auto& resources = built.Add<ResourceManager>();
      resources.config() = {{{Coins, coins}, {Powerup_Hint, 2}}, true, true};
      // Subscribes while the object is still being built. Loading already announces changes, and a
      // later subscription would miss them.
      Record(resources);
    });
    return object.Get<ResourceManager>();
  }

  static engine::Text& MakeLabel() {
    const SceneObject& object = Spawn([](SceneObject& built) {
      built.Add<ResourceDisplayUI>().references().valueText = built.Add<engine::Text>("", engine::Text::Style());
    });
    return object.Get<engine::Text>();
  }

  // Holds "+50" for an addition, "-120" for a payment, "short" for a refusal for lack of funds and
  // "100 to 150" for the change itself, which follows the addition or payment.
  std::vector<std::string> raised;

 private:
  void Record(const ResourceManager& resources) {
    const ResourceManager::Events& events = resources.events();
    events.OnResourceAdded.Subscribe(resources, [&](auto, int by) { raised.push_back(fmt::format("+{}", by)); });
    events.OnResourceSpent.Subscribe(resources, [&](auto, int by) { raised.push_back(fmt::format("-{}", by)); });
    events.OnInsufficientResources.Subscribe(resources, [&](auto) { raised.emplace_back("short"); });
    events.OnResourceChanged.Subscribe(
        resources, [&](auto, int from, int to) { raised.push_back(fmt::format("{} to {}", from, to)); });
  }
};

TEST_F(ResourceStoreTest, ChangesAreAnnouncedAndRefusalsChangeNothing) {
  ResourceManager& resources = MakeStore(100);
  EXPECT_TRUE(resources.AddResources(Coins, 50));
  // A negative addition and a payment of zero are refused without any event. Asking for 151 out of
  // 150 is a valid request that can't be met, so it raises "short".
  EXPECT_FALSE(resources.AddResources(Coins, -1));
  EXPECT_FALSE(resources.SpendResources(Coins, 0));
  EXPECT_FALSE(resources.SpendResources(Coins, 151));
  EXPECT_TRUE(resources.SpendResources(Coins, 120));
  // The amount is already 30, so nothing is announced. The next call asks for -5 and is held at 0.
  resources.SetResourceAmount(Coins, 30);
  resources.SetResourceAmount(Coins, -5);
  resources.ResetToInitialValues();
  EXPECT_THAT(raised, ElementsAre("+50", "100 to 150", "short", "-120", "150 to 30", "30 to 0", "0 to 100"));
}

TEST_F(ResourceStoreTest, AnAmountStopsAtTheLargestInt) {
  ResourceManager& resources = MakeStore(INT_MAX - 10);
  const engine::Text& label = MakeLabel();
  // The plain sum would overflow an int, so the amount stops at the maximum.
  resources.AddResources(Coins, 50);
  StepSeconds(0.9f);
  EXPECT_EQ(resources.GetResourceAmount(Coins), INT_MAX);
  // A float can't hold this number exactly, so the count has to finish on the integer itself and
  // not on an interpolated value.
  EXPECT_EQ(label.text(), std::to_string(INT_MAX));
}

TEST_F(ResourceStoreTest, APaymentWritesTheSaveOnce) {
  MakeStore(0).AddResources(Coins, 50);
  // All resources are saved together in one write, including the one at zero that the setup
  // doesn't mention.
  EXPECT_EQ(store.writeCount, 1);
  EXPECT_THAT(store.saved, testing::IsSupersetOf(engine::KeyValueStore::Values{{"Resource_Coins", 50},
                                                                               {"Resource_Poweup_PlusMoves", 0}}));
}

TEST_F(ResourceStoreTest, OnlyUsableSavedAmountsReplaceTheStartingOnesAndOnlyChangesAreAnnounced) {
  store.SetInt("Resource_Coins", 70);
  // A negative amount and a text are both unusable, so each resource keeps its starting amount:
  // the hints stay at 2.
  store.SetInt("Resource_Powerup_Hint", -3);
  store.SetString("Resource_Powerup_2X", "many");
  // Equal to the amount it already has, so loading it raises no event.
  store.SetInt("Resource_Poweup_PlusMoves", 0);
  ResourceManager& resources = MakeStore(100);
  EXPECT_EQ(resources.GetResourceAmount(Powerup_Hint), 2);
  EXPECT_THAT(raised, ElementsAre("100 to 70"));

  // Loading the same values a second time changes nothing and must stay silent.
  resources.LoadResources();
  EXPECT_THAT(raised, ElementsAre("100 to 70"));
}

TEST_F(ResourceStoreTest, AStoreMadeOnDemandNeitherLoadsNorSaves) {
  store.SetInt("Resource_Coins", 70);
  // No store was built in this test, so Instance() has to create one. It starts from 0, not from
  // the saved 70, and its change must not overwrite the save.
  ResourceManager::Instance()->AddResources(Coins, 5);
  EXPECT_EQ(ResourceManager::Instance()->GetResourceAmount(Coins), 5);
  EXPECT_EQ(store.GetInt("Resource_Coins"), 70);
}

TEST_F(ResourceStoreTest, ClearingDeletesItsOwnKeysOnly) {
  store.SetInt("current_level", 4);
  // Not a key the store writes for any amount shown here, yet it is cleared with the others, while
  // the key of the level stays.
  store.SetInt("Resource_Coins_99", 1);
  ResourceManager& resources = MakeStore(100);
  resources.SaveResources();
  resources.references().resourceDB->ClearAllResources();
  EXPECT_THAT(store.saved, ElementsAre(testing::Key("current_level")));
}

TEST_F(ResourceStoreTest, TheLabelCountsToItsOwnAmountEvenWhenAllTweensAreKilled) {
  ResourceManager& resources = MakeStore(100);
  const engine::Text& label = MakeLabel();
  resources.AddResources(Coins, 50);
  // A change of another resource during the count must not redirect the label, which shows coins.
  resources.AddResources(Powerup_Hint, 1);
  StepSeconds(0.3f);
  EXPECT_THAT(std::stoi(label.text()), testing::AllOf(testing::Gt(100), testing::Lt(150)));

  // Cuts the count off halfway. The label must then show the final amount at once instead of
  // freezing at a number in between.
  engine::Tweens::KillAll();
  Step();
  EXPECT_EQ(label.text(), "150");
}

}  // namespace
}  // namespace com::Vantrel
