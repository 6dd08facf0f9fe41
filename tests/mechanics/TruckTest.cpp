/*
 * Checks which truck the board's width selects and when its engine smokes. The first test calls
 * the setup directly for a range of widths; the second follows one truck through its arrival, the
 * solved board and its departure, reading smoke, animation state and sounds.
 */
#include "engine/animation/AnimationStates.h"
#include "mechanics/trucks/Truck.h"
#include "mechanics/trucks/TruckSetup.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace com::Vantrel {
namespace {

using namespace support;
using testing::ElementsAre;

class TruckTest : public GameTest {
 protected:
  static std::vector<std::string> TrucksShown() {
    std::vector<std::string> names;
    for (const Truck* truck : engine::SceneRoot().FindAllBelow<Truck>()) {
      // Every truck is in the scene at once, so a truck counts as shown by its own active flag,
      // whether or not its parents are active.
      if (truck->object().isActiveSelf()) names.push_back(truck->object().name());
    }
    return names;
  }
};

TEST_F(TruckTest, TheWidthChoosesTheTruck) {
  Launch();
  const std::pair<int, const char*> cases[] = {{3, "truck_3x3"}, {4, "truck_6x7"}, {5, "truck_5x5"}, {6, "truck_6x7"},
                                               {7, "truck_6x7"}, {8, "truck_8x9"}, {20, "truck_8x9"}};
  for (const auto& [width, truck] : cases) {
    // All widths run in one game, so each call must also hide the truck chosen before. Width 4
    // gets the 6x7 truck, not the 5x5 one.
    Find<TruckSetup>().SetTruckForTheLevel(width);
    EXPECT_THAT(TrucksShown(), ElementsAre(truck)) << width;
  }
}

TEST_F(TruckTest, TheEngineRunsOnTheWayInAndOnceTheBedIsFull) {
  Launch({.editContent = WithBoard({.rows = {"AAB", "CDB", "CDE"}})});
  auto& truck = FindObject("truck_3x3").Get<Truck>().references();
  const auto isSmoking = [&] { return truck.arrivalVFX->IsActive(); };
  ASSERT_TRUE(StepUntil(isSmoking));
  EXPECT_EQ(truck.animator->stateName(), "Ignition");
  StepSeconds(1.6f);
  SaveScreen("truck_arriving");
  Player::WaitUntilReady();
  EXPECT_FALSE(isSmoking());

  Player().Solve();
  StepSeconds(1.3f);
  SaveScreen("truck_leaving");
  EXPECT_TRUE(isSmoking());
  EXPECT_EQ(truck.animator->stateName(), "Ignition");
  // The sound plays twice in all, once for the way in and once for the way out.
  EXPECT_EQ(std::ranges::count(feedback.sounds, "truck_departed"), 2);
}

}  // namespace
}  // namespace com::Vantrel
