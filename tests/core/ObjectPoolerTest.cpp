/*
 * Takes objects from the shared pool, returns them and takes again, checking which instance comes
 * back and in what state. Crates carry a component that counts its spawn calls, so reuse shows as
 * a higher count; barrels carry none, and stand for another template and for a missing component.
 */
#include "core/ObjectPooler.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

struct SpawnCounter final : Component, IPooledObject {
  void OnObjectSpawn() override { ++spawns; }
  int spawns = 0;
};

class ObjectPoolerTest : public support::EngineTest {
 protected:
  SceneObject& Take(const Template& kind) { return pool.GetFromPool(kind, Vec3(0), engine::kNoRotation); }

  ObjectPooler& pool = *ObjectPooler::Instance();
  const Template crate{"Crate", [](SceneObject& object) { object.Add<SpawnCounter>(); }};
  const Template barrel{"Barrel", [](SceneObject&) {}};
};

TEST_F(ObjectPoolerTest, HandsOutTheOldestReturnedInstanceOfThatTemplatePlacedAndActive) {
  SceneObject& first = Take(crate);
  SceneObject& second = Take(crate);
  pool.ReturnToPool(barrel, Take(barrel));
  // Returned through its component, and before first, so second is the oldest crate though it was
  // made later.
  pool.ReturnToPool(crate, &second.Get<SpawnCounter>());
  pool.ReturnToPool(crate, first);
  EXPECT_FALSE(second.IsActive());

  SceneObject& again = pool.GetFromPool(crate, {100, 200, 0}, engine::RotationZ(90));

  EXPECT_EQ(&again, &second);
  EXPECT_TRUE(again.IsActive());
  EXPECT_EQ(again.transform().position(), Vec3(100, 200, 0));
  EXPECT_NEAR(again.transform().angle(), 90, 0.01f);
  // One call from the first Take and one from the reuse: the count outlives the return.
  EXPECT_EQ(again.Get<SpawnCounter>().spawns, 2);
}

TEST_F(ObjectPoolerTest, NeverHandsOutWhatIsInUseOrDestroyed) {
  SceneObject& destroyed = Take(crate);
  SceneObject& returnedTwice = Take(crate);
  // The destroyed crate is returned first, so the next request meets it before the live one.
  for (SceneObject* each : {&destroyed, &returnedTwice, &returnedTwice}) pool.ReturnToPool(crate, *each);
  destroyed.Destroy();
  support::Step();

  EXPECT_EQ(&Take(crate), &returnedTwice);
  // The second return must not have queued the same crate again, or two holders would share it.
  EXPECT_NE(&Take(crate), &returnedTwice);
}

TEST_F(ObjectPoolerTest, TheSpawnCallbackRunsOnlyWhenTheComponentIsThere) {
  int calls = 0;
  const auto count = [&](SpawnCounter&) { ++calls; };

  const auto* found = pool.GetFromPool<SpawnCounter>(crate, Vec3(0), engine::kNoRotation, count);
  const auto* missing = pool.GetFromPool<SpawnCounter>(barrel, Vec3(0), engine::kNoRotation, count);

  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->spawns, 1);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace com::Vantrel
